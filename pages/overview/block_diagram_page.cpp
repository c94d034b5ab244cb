// The drive's control block diagram: the picture carries the lines and blocks, the labels on their
// white ground cover its own words and show the texts in their place (red: pulse-train path, blue:
// analog speed path).
#include "pages/course_page.h"
#include "artwork/overview/block_diagram_places.h"

namespace sc {
namespace {

// Label1(index) at its place over the picture; its tab index is its index.
Control placedLabel(int index, std::string caption, Font font)
{
    // The place is looked up in the artwork's table by the same index, so each label lands over
    // the words of the picture that it covers.
    const auto& at = blockdiagram::labelPlace(index);
    // The tab index equals the control index: for example, Label1(23) gets 23, and the close
    // button then takes 24, after every label.
    return Label({"Label1", index}, at.left, at.top, at.width, at.height, std::move(caption), font, index);
}

} // namespace

WindowDescription blockDiagramPage()
{
    // White is both the page ground and every label's back, so a label hides the picture's words
    // beneath it.
    const Colour white = rgb(255, 255, 255);
    const Colour black = rgb(0, 0, 0);
    const Colour red = rgb(255, 0, 0);
    const Colour blue = rgb(0, 0, 255);

    // As on the other pages, earlier controls lie in front, so the labels, listed from 23 down to
    // 0, cover the picture listed last. Labels 21 and 19 carry no text and only blank out their
    // part of the picture. The picture is stretched to the place that the artwork table gives it.
    auto page = Page("Frm原理框图", "原理框图", "原理框图", 11880, 6225, white, {
        CloseButton(11160, 120, 24),
        placedLabel(23, "(OZ,CZ)", songti(14.25, Regular)).back(white),
        placedLabel(22, "(OA,OB)", songti(14.25, Regular)).back(white),
        placedLabel(21, "", songti(14.25, Regular)).back(white).fore(black),
        placedLabel(20, "  编码器反馈脉冲      Z脉冲 1P/R", songti(14.25, Regular)).back(white),
        placedLabel(19, "", songti(14.25, Regular)).back(white),
        placedLabel(18, "编码器反馈脉冲 A/B", songti(14.25, Regular)).back(white).fore(black),
        placedLabel(17, "4倍频", songti(14.25, Regular)).back(white).fore(black),
        placedLabel(16, "速度反馈检测", songti(12, Regular)).back(white),
        placedLabel(15, "分频", songti(14.25, Regular)).back(white).fore(black),
        placedLabel(14, "长线驱动器", songti(14.25, Regular)).back(white),
        placedLabel(13, "长线驱动器", songti(14.25, Regular)).back(white),
        placedLabel(12, "转矩指令", songti(12, Regular)).back(white),
        placedLabel(11, "转矩限制器", songti(15, Regular)).back(white),
        placedLabel(10, "速度环增益和积分时间常数", songti(14.25, Bold)).back(white).fore(blue),
        placedLabel(9, "控制方式切换", songti(15, Regular)).back(white),
        placedLabel(8, "位置环增益", songti(15.75, Regular)).back(white).fore(red),
        placedLabel(7, "偏差计数器", songti(15, Regular)).back(white).fore(red),
        placedLabel(6, "前  馈放  大", songti(15.75, Regular)).back(white).fore(red),
        placedLabel(5, "A/D", songti(15, Bold)).back(white),
        placedLabel(4, "A/D", songti(15, Bold)).back(white).fore(blue),
        placedLabel(3, "脉  冲分倍频", songti(12, Regular)).back(white).fore(red),
        placedLabel(2, "转矩指令", songti(15.75, Bold)).back(white),
        placedLabel(1, "模拟速度指令", songti(15.75, Bold)).back(white).fore(blue),
        placedLabel(0, "指令脉冲串", songti(15.75, Bold)).back(white).fore(red),
        Image("Image1", blockdiagram::picturePlace.left, blockdiagram::picturePlace.top, blockdiagram::picturePlace.width,
              blockdiagram::picturePlace.height, ":/assets/Frm原理框图/Image1.bmp").stretched(),
    });
    // Page stores the client origin at 60/345; this page overwrites it with 75/360 before
    // returning.
    page.clientLeft = 75;
    page.clientTop = 360;
    return page;
}

} // namespace sc
