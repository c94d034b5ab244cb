// The colour drawing of the whole system; its picture starts above the page, so its top strip is cut off.
#include "pages/course_page.h"

namespace sc {

WindowDescription circuitOverviewPage()
{
    return Page("Frm电路概图", "电路概图", "M概图", 4680, 3195, std::nullopt, {
        CloseButton(11160, 120, 0),
        Image("Image1", 0, -240, 11895, 8145, ":/assets/Frm电路概图/Image1.bmp").stretched(),
    });
}

} // namespace sc
