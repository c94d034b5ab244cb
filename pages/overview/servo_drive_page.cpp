// The servo drive drawing with its two safety notes on the power and motor terminals.
#include "pages/course_page.h"

namespace sc {

WindowDescription servoDrivePage()
{
    const Colour noteBack = rgb(255, 255, 128);
    const Colour noteText = rgb(255, 0, 0);
    // The blank line between the two items is stored as CR, 19 spaces, LF.
    const std::string notes =
        "1.驱动器通电前必须确认L1、L2、L3端子接入的是3φ200V交流电源；r、t端子接入的是1φ200V交流电源。"
        "\r                   \n"
        "2. 驱动器上的U、V、W、E输出到电机主回路，此处接线有相序要求，如果接错会损坏电机或驱动器！！"
        "\r\n";

    return Page("FRM伺服驱动器", "伺服驱动器", "m伺服驱动器", 4680, 3195, std::nullopt, {
        CloseButton(11160, 120, 0),
        Label({"Label1", 1}, 9000, 1440, 2295, 615, "注     意", heiti(24, Regular), 2).back(noteBack).fore(noteText),
        Label({"Label1", 0}, 8520, 2280, 3135, 5175, notes, heiti(18, Regular), 1).back(noteBack).fore(noteText),
        Image("Image1", 0, 0, 8055, 8655, ":/assets/FRM伺服驱动器/Image1.bmp").stretched(),
    });
}

} // namespace sc
