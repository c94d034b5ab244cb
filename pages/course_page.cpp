/*
 * Builds what course pages share: a window description that opens maximized as an MDI child, and
 * the close button Command1 with its shared picture.
 */
#include "pages/course_page.h"

namespace sc {

WindowDescription Page(std::string name, std::string caption, std::string menuItem, int clientWidth, int clientHeight,
                       std::optional<Colour> back, std::vector<Control> controls)
{
    WindowDescription w;
    w.name = std::move(name);
    w.caption = std::move(caption);
    w.menuItem = std::move(menuItem);
    w.backColor = back;
    // Every page starts at this client origin; a page may overwrite it afterwards, as the block
    // diagram page does.
    w.clientLeft = 60;
    w.clientTop = 345;
    w.clientWidth = clientWidth;
    w.clientHeight = clientHeight;
    w.windowState = WindowState::Maximized;
    w.mdiChild = true;
    w.controls = std::move(controls);
    return w;
}

Control CloseButton(int left, int top, int tabIndex)
{
    return GraphicalButton("Command1", left, top, 615, 375, rgb(0, 255, 0), closeButtonPicture, songti(15.75, Bold), tabIndex)
        .mask(rgb(255, 192, 192))
        .alt("关闭");
}

} // namespace sc
