/*
 * Builds a Control description for each kind. Each function starts from makeControl with the kind,
 * the name and a box, then sets only the fields that kind's row lists. A line passes an all-zero
 * box and a timer passes a zero size, because their room comes from end points or from nothing.
 * OptionButton reuses CheckBox and changes only the kind.
 */
#include "model/controls.h"

namespace sc {

Control Label(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    auto c = makeControl(kind::Label, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control Image(Name n, int left, int top, int width, int height, std::string picture)
{
    auto c = makeControl(kind::Image, n, left, top, width, height);
    c.picture = std::move(picture);
    return c;
}

Control Line(Name n, int x1, int y1, int x2, int y2, int borderWidth)
{
    // The box stays zero because a line's room comes from its two ends, which reachOf reads when
    // the row has lineEnds.
    auto c = makeControl(kind::Line, n, 0, 0, 0, 0);
    c.x1 = x1;
    c.y1 = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.borderWidth = borderWidth;
    c.foreColor = sys(SystemColour::WindowText); // a rule is drawn in the window text colour unless the page says otherwise
    return c;
}

Control GraphicalButton(Name n, int left, int top, int width, int height, Colour back, std::string picture, Font font, int tabIndex)
{
    auto c = makeControl(kind::CommandButton, n, left, top, width, height);
    // The Graphical style is what makes this command button the one with a face colour and a
    // picture.
    c.style = ButtonStyle::Graphical;
    c.backColor = back;
    c.picture = std::move(picture);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control CheckBox(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    auto c = makeControl(kind::CheckBox, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    return c;
}

Control OptionButton(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex)
{
    // The option button is built as a check box and then retagged, so both kinds get the same
    // fields from the same arguments.
    auto c = CheckBox(std::move(n), left, top, width, height, std::move(caption), font, tabIndex);
    c.kind = kind::OptionButton;
    return c;
}

Control Frame(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex, std::vector<Control> children)
{
    auto c = makeControl(kind::Frame, n, left, top, width, height);
    c.caption = std::move(caption);
    c.font = font;
    c.tabIndex = tabIndex;
    // The children are moved in. The Frame and PictureBox rows carry the children bit that marks
    // them as containers.
    c.children = std::move(children);
    return c;
}

Control PictureBox(Name n, int left, int top, int width, int height, int tabIndex, std::vector<Control> children)
{
    auto c = makeControl(kind::PictureBox, n, left, top, width, height);
    c.tabIndex = tabIndex;
    c.children = std::move(children);
    return c;
}

Control Timer(Name n, int left, int top, int interval)
{
    // A timer has a place but a zero size. Its row lists only place and timing, so it takes no
    // room.
    auto c = makeControl(kind::Timer, n, left, top, 0, 0);
    c.interval = interval;
    return c;
}

} // namespace sc
