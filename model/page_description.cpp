/*
 * Builds the common start of every control, resolves a control's default colours, and walks a
 * control tree depth-first, handing each control the container it sits in (null at the top level).
 */
#include "model/page_description.h"

namespace sc {

Control makeControl(ControlKind kind, const Name& n, int left, int top, int width, int height)
{
    // Only kind, name, index and box are set; every other field keeps its declared default, so the
    // control is visible with an empty caption.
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

Colour effectiveBackColor(const Control& c)
{
    return c.backColor.value_or(sys(SystemColour::ButtonFace));
}

Colour effectiveForeColor(const Control& c)
{
    return c.foreColor.value_or(sys(SystemColour::ButtonText));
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
