// The servo motor drawing, a note on its fragile encoder and the two handling rules under it.
#include "pages/course_page.h"

namespace sc {

WindowDescription servoMotorPage()
{
    return Page("FRM伺服电机", "伺服电机", "M伺服电机", 4680, 3195, std::nullopt, {
        CloseButton(11160, 120, 0),
        Label({"Label1", 2}, 6480, 6240, 3975, 1095, "②电机轴端和电机编码器部分不得敲击。", heiti(21.75, Regular), 3),
        Label({"Label1", 1}, 2280, 6240, 3255, 1095, "①电机应该尽量避免强烈震动。", heiti(21.75, Regular), 2),
        Label({"Label1", 0}, 9120, 960, 2655, 4935,
              "注意：\r\n电机最容易损坏的部分是电机编码器，因为其中有精密的玻璃光盘和光电元件，所以应该切实做到以下①②事项！！",
              heiti(21.75, Regular), 1)
            .back(rgb(255, 255, 128)).fore(rgb(255, 0, 0)),
        Image("Image1", 0, 0, 8895, 5895, ":/assets/FRM伺服电机/Image1.bmp").stretched(),
    });
}

} // namespace sc
