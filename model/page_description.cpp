#include "model/page_description.h"

namespace sc {

static Control base(ControlKind kind, const Name& n, int left, int top, int width, int height)
{
    Control c;
    c.kind = kind;
    c.name = n.name;
    c.index = n.index;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    return c;
}

Control Label(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    auto c = base(ControlKind::Label, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control Image(Name n, int left, int top, int width, int height, std::string picture)
{
    auto c = base(ControlKind::Image, n, left, top, width, height);
    c.picture = std::move(picture);
    return c;
}

Control Line(Name n, int x1, int y1, int x2, int y2, int borderWidth)
{
    auto c = base(ControlKind::Line, n, 0, 0, 0, 0);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.borderWidth = borderWidth;
    return c;
}

Control GraphicalButton(Name n, int left, int top, int width, int height, Colour back, std::string picture, Font font, int tabIndex)
{
    auto c = base(ControlKind::CommandButton, n, left, top, width, height);
    c.style = 1;
    c.backColor = back;
    c.picture = std::move(picture);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control CheckBox(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    auto c = base(ControlKind::CheckBox, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control OptionButton(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    auto c = CheckBox(std::move(n), left, top, width, height, std::move(caption), font, tabIndex);
    c.kind = ControlKind::OptionButton;
    return c;
}

Control Frame(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex, std::vector<Control> children)
{
    auto c = base(ControlKind::Frame, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    c.children = std::move(children);
    return c;
}

Control PictureBox(Name n, int left, int top, int width, int height, int tabIndex, std::vector<Control> children)
{
    auto c = base(ControlKind::PictureBox, n, left, top, width, height);
    c.tabIndex = tabIndex;
    c.children = std::move(children);
    return c;
}

Control Timer(Name n, int left, int top, int interval)
{
    auto c = base(ControlKind::Timer, n, left, top, 0, 0);
    c.interval = interval;
    return c;
}

Colour effectiveBackColor(const Control& c)
{
    return c.backColor.value_or(sys(15));
}

Colour effectiveForeColor(const Control& c)
{
    return c.foreColor.value_or(c.kind == ControlKind::Line ? sys(8) : sys(18));
}

namespace {
void walk(const std::vector<Control>& controls, const Control* container,
          const std::function<void(const Control&, const Control*)>& fn)
{
    for (const auto& c : controls) {
        fn(c, container);
        walk(c.children, &c, fn);
    }
}
} // namespace

void forEachControl(const std::vector<Control>& controls, const std::function<void(const Control&, const Control*)>& fn)
{
    walk(controls, nullptr, fn);
}

} // namespace sc
