/*
 * Builds the parts every signal page shares: a title label, one Option1 button per signal plus the
 * Option1 at diagramOptionIndex for the drawing, frames holding Label2 explanation lines, and a
 * stretched wiring image. The frames are grey with yellow captions, and both the frames and the
 * image start hidden. signalPage puts the caller's controls, in the caller's order, on a 4680 by
 * 5565 page in the system active-border colour. It then stores signalSelection(signalCount) under
 * Option1_Click, the name every option button here shares.
 */
#include "pages/wiring/signal_page_scheme.h"

#include "pages/wiring/signal_selection.h"

namespace sc {

Control signalPageTitle(std::string caption)
{
    return Label("Label1", 240, 240, 5775, 855, std::move(caption), songti(36, Regular), 0);
}

Control signalOption(int index, int left, int top, int width, int height, std::string caption, int tabIndex)
{
    return OptionButton({"Option1", index}, left, top, width, height, std::move(caption), heiti(18, Bold), tabIndex);
}

Control diagramOption(int tabIndex)
{
    return OptionButton({"Option1", diagramOptionIndex}, 10080, 720, 1575, 375, "显示线路图", heiti(12, Regular), tabIndex);
}

Control explanationFrame(int index, int left, int top, int width, int height, std::string caption, int tabIndex,
                         std::vector<Control> lines)
{
    return Frame({"Frame1", index}, left, top, width, height, std::move(caption), songti(36, Bold), tabIndex, std::move(lines))
        .back(rgb(192, 192, 192))
        .fore(rgb(255, 255, 0))
        .hidden();
}

Control explanationLine(int index, int left, int top, int width, int height, std::string text, int tabIndex)
{
    return Label({"Label2", index}, left, top, width, height, std::move(text), songti(24, Bold), tabIndex);
}

Control wiringDiagram(const std::string& page, int left, int top, int width, int height)
{
    // The asset folder is the page name, so a page renamed without moving its bitmap loses the
    // path.
    return Image("Image1", left, top, width, height, ":/assets/" + page + "/Image1.bmp").stretched().hidden();
}

WindowDescription signalPage(std::string name, std::string caption, std::string menuItem, int signalCount,
                             std::vector<Control> controls)
{
    auto page = Page(std::move(name), std::move(caption), std::move(menuItem), 4680, 5565, sys(SystemColour::ActiveBorder), std::move(controls));
    // Both callers pass 3, which matches their Option1 indices 0 to 2.
    page.handlers["Option1_Click"] = signalSelection(signalCount);
    return page;
}

} // namespace sc
