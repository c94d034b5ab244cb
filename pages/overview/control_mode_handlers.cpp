#include "pages/overview/control_mode_handlers.h"

#include "model/forms.h"
#include "pages/page_lifecycle.h"

namespace sc {

namespace {

constexpr const char* pageName = "Frm控制方式";

struct ExplanationLine {
    int label; // Label2(label)
    int box;   // shown while Check1(box) is not 0
};

// The order in which the lines are recomputed.
constexpr ExplanationLine explanationLines[] = {
    {2, 0}, {3, 0}, // position: top frame
    {0, 1}, {1, 1}, // speed: middle frame
    {4, 2}, {5, 2}, {6, 2}, // torque: bottom frame
};

} // namespace

void showModeExplanations(Event& event)
{
    // Every line is recomputed whichever box was clicked; the box is read afresh for each line.
    for (const auto& line : explanationLines)
        event.window.setVisible("Label2", line.label, event.window.value("Check1", line.box) != 0);
}

void closeControlModePage(Event& event)
{
    Forms& forms = event.forms;
    closePage(forms, pageName);
    // Run from the page's own Unload, the page still exists here and its boxes are cleared. After the
    // outer Unload it is gone (and event.window with it): touching it then would bring a copy back.
    if (LiveWindow* page = forms.window(pageName))
        for (int box : {0, 1, 2})
            page->setValue("Check1", box, 0);
}

} // namespace sc
