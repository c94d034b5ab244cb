// The main-circuit wiring drawing with its caution on wiring U, V, W and E one to one.
#include "pages/course_page.h"

namespace sc {

WindowDescription mainCircuitPage()
{
    const Colour noteBack = rgb(255, 255, 128);
    const Colour noteText = rgb(255, 0, 0);

    return Page("frm主回路", "主回路接线", "M主回路", 4680, 3195, std::nullopt, {
        CloseButton(11160, 120, 2),
        Label({"Label1", 1}, 8400, 2040, 3375, 5415,
              "驱动器上的U、V、W、E端子与电机的主回路接线端子，必须按规定的次序一一对应地接线，否则有可能造成驱动器的损坏！",
              songti(26.25, Bold), 1).back(noteBack).fore(noteText),
        Label({"Label1", 0}, 8640, 840, 3015, 735, "注意事项", songti(36, Bold), 0).back(noteBack).fore(noteText),
        Image("Image1", 0, 0, 8175, 8970, ":/assets/frm主回路/Image1.bmp").stretched(),
    });
}

} // namespace sc
