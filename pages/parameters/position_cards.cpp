// Position control (submenu 位置控制): the encoder pulse output.
// Controls in stored order: the first row lies in front.
#include "pages/parameters/card_template.h"

namespace sc {

// One-row table whose purpose text is 1215 high (1320 + 1215 = 2535). That pushes the header down
// to y 3000 and the rule down to 3600, 600 lower than on Pr02. The meaning label carries *1, which
// the note right of Line2 explains.
WindowDescription frmPR44Card()
{
    // This card and every later one are 8535 by 5385, while Pr02 to Pr06 are 4680 by 3195.
    return Page("frmPR44", "Pr44", "pr44", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        noteLabel({"Label1", 20}, 8160, 3240, 3495, 1335, "*1  大于编码器脉冲数的设定值是无效的", heiti(21.75, Regular), 9),
        Line("Line2", 7920, 2760, 7920, 6720, 4),
        bodyLabel({"Label1", 13}, 3840, 3960, 3735, 1575, "设定单位：  脉冲个数/圈              *1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 1680, 3840, 1575, 2655, "  1    ～16384", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 3000, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 3000, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2880, 3480, 8040, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 1215, "设定要反馈到控制器的编码器每转一圈输出的脉冲个数", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3600, 7080, 3600),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "每转输出脉冲数", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "44", heiti(42, Bold), 0),
    });
}

// Two rows, each with a heading and a bitmap below it. Image1(0) spans 3720 to 5580, just above
// the rule at 5640; Image1(1) starts at 6360 and ends at 8220.
WindowDescription frmPR45Card()
{
    // The images are stored right after the close button, so they lie in front of every label and
    // line. Their paths follow :/assets/frmPR45/Image1_<index>.bmp.
    return Page("frmPR45", "Pr45", "pr45", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        Image({"Image1", 1}, 3360, 6360, 4095, 1860, ":/assets/frmPR45/Image1_1.bmp").stretched(),
        Image({"Image1", 0}, 3360, 3720, 4065, 1860, ":/assets/frmPR45/Image1_0.bmp").stretched(),
        bodyLabel({"Label1", 14}, 3720, 5760, 2055, 495, "B相取反", heiti(26.25, Bold), 10),
        bodyLabel({"Label1", 13}, 3720, 3120, 2895, 495, "B相不取反", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 7}, 2040, 6720, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2040, 4080, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3240, 2520, 3240, 8040, 3),
        Line({"Line1", 3}, 1320, 5640, 7080, 5640),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "调整输出的A/B脉冲的相位关系", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 6255, 735, "脉冲输出逻辑取反", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "45", heiti(42, Bold), 0),
    });
}

} // namespace sc
