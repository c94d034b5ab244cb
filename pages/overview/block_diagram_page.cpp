// The drive's control block diagram: the picture carries the lines and blocks, the labels on their
// white ground cover its own words and show the texts in their place (red: pulse-train path, blue:
// analog speed path).
#include "overview_page_builders.h"

namespace sc {

WindowDescription blockDiagramPage()
{
    const Colour white = rgb(255, 255, 255);
    const Colour black = rgb(0, 0, 0);
    const Colour red = rgb(255, 0, 0);
    const Colour blue = rgb(0, 0, 255);

    auto page = Page("Frm原理框图", "原理框图", 11880, 6225, white, {
        CloseButton(11160, 120, 24),
        Label({"Label1", 23}, 1080, 7440, 1575, 375, "(OZ,CZ)", songti(14.25, Regular), 23).back(white),
        Label({"Label1", 22}, 1080, 6661, 1455, 375, "(OA,OB)", songti(14.25, Regular), 22).back(white),
        Label({"Label1", 21}, 5640, 3438, 975, 495, "", songti(14.25, Regular), 21).back(white).fore(black),
        Label({"Label1", 20}, 9120, 6510, 2535, 615, "  编码器反馈脉冲      Z脉冲 1P/R", songti(14.25, Regular), 20).back(white),
        Label({"Label1", 19}, 10440, 5160, 1695, 375, "", songti(14.25, Regular), 19).back(white),
        Label({"Label1", 18}, 9000, 5520, 3015, 375, "编码器反馈脉冲 A/B", songti(14.25, Regular), 18).back(white).fore(black),
        Label({"Label1", 17}, 7560, 5760, 735, 495, "4倍频", songti(14.25, Regular), 17).back(white).fore(black),
        Label({"Label1", 16}, 6480, 4680, 1455, 375, "速度反馈检测", songti(12, Regular), 16).back(white),
        Label({"Label1", 15}, 3360, 6480, 735, 495, "分频", songti(14.25, Regular), 15).back(white).fore(black),
        Label({"Label1", 14}, 1080, 7091, 1695, 322, "长线驱动器", songti(14.25, Regular), 14).back(white),
        Label({"Label1", 13}, 1080, 6240, 1695, 375, "长线驱动器", songti(14.25, Regular), 13).back(white),
        Label({"Label1", 12}, 10920, 2385, 975, 269, "转矩指令", songti(12, Regular), 12).back(white),
        Label({"Label1", 11}, 10220, 2160, 615, 975, "转矩限制器", songti(15, Regular), 11).back(white),
        Label({"Label1", 10}, 7920, 2040, 1215, 919, "速度环增益和积分时间常数", songti(14.25, Bold), 10).back(white).fore(blue),
        Label({"Label1", 9}, 7320, 1440, 2055, 375, "控制方式切换", songti(15, Regular), 9).back(white),
        Label({"Label1", 8}, 4800, 1800, 735, 975, "位置环增益", songti(15.75, Regular), 8).back(white).fore(red),
        Label({"Label1", 7}, 3720, 1800, 630, 975, "偏差计数器", songti(15, Regular), 7).back(white).fore(red),
        Label({"Label1", 6}, 3720, 480, 1215, 735, "前  馈放  大", songti(15.75, Regular), 6).back(white).fore(red),
        Label({"Label1", 5}, 2280, 4080, 735, 330, "A/D", songti(15, Bold), 5).back(white),
        Label({"Label1", 4}, 2280, 3240, 735, 375, "A/D", songti(15, Bold), 4).back(white).fore(blue),
        Label({"Label1", 3}, 2280, 2009, 735, 615, "脉  冲分倍频", songti(12, Regular), 3).back(white).fore(red),
        Label({"Label1", 2}, 480, 3870, 1335, 375, "转矩指令", songti(15.75, Bold), 2).back(white),
        Label({"Label1", 1}, 0, 2955, 2055, 375, "模拟速度指令", songti(15.75, Bold), 1).back(white).fore(blue),
        Label({"Label1", 0}, 360, 1860, 1815, 375, "指令脉冲串", songti(15.75, Bold), 0).back(white).fore(red),
        Image("Image1", 360, 0, 11910, 7890, ":/assets/Frm原理框图/Image1.bmp").stretched(),
    });
    page.clientLeft = 75;
    page.clientTop = 360;
    return page;
}

} // namespace sc
