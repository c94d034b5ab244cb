/*
 * Builds the Option1_Click handler: Frame1(i) shows only while Option1(i) is set, and Image1 only
 * while Option1(10) is.
 */
#include "pages/wiring/signal_selection.h"

#include "model/forms.h"

namespace sc {

Handler signalSelection(int signalCount)
{
    return [signalCount](Event& e) {
        LiveWindow& page = e.window;
        for (int i = 0; i < signalCount; ++i)
            page.setVisible("Frame1", i, page.value("Option1", i) != 0);
        page.setVisible("Image1", -1, page.value("Option1", diagramOptionIndex) != 0);
    };
}

} // namespace sc
