// Function selection (submenu 功能选择): which control mode and which inputs the drive uses.
// Controls in stored order: the first row lies in front.
#include "pages/parameters/card_template.h"

namespace sc {

// Lays out a seven-row table for the values 0 to 6－10. The horizontal rules from y 3000 to 7320
// lie 720 twips apart, and each value label starts 120 below its rule: "0" at 3120 sits under the
// rule at 3000. The vertical rule at x 3480 splits the value column from the meaning column.
WindowDescription frmPR02Card()
{
    // Rows 3 to 5 carry *1, which the note at x 8160 explains; Line2 at x 7920 divides that note
    // column from the table. From Label1(3) upward each tab index is the label index plus one, so
    // the value labels tab as 0, 1, 2, 3, 6－10, 5, 4 rather than top to bottom.
    return Page("frmPR02", "Pr02", "PR02", 4680, 3195, cardGrey, {
        CloseButton(10920, 120, 3),
        noteLabel({"Label1", 20}, 8160, 2880, 3495, 1575, "*1 由（C－MODE）信号切换", heiti(21.75, Regular), 21),
        Line("Line2", 7920, 2760, 7920, 8400, 4),
        bodyLabel({"Label1", 19}, 4200, 6720, 3375, 495, "速度/转矩 *1", heiti(26.25, Bold), 20),
        bodyLabel({"Label1", 18}, 3960, 7440, 3375, 855, "特殊方式为“全闭环”准备", heiti(21.75, Bold), 19),
        bodyLabel({"Label1", 17}, 4200, 6000, 3375, 495, "位置/转矩 *1", heiti(26.25, Bold), 18),
        bodyLabel({"Label1", 16}, 4200, 5280, 3375, 495, "位置/速度 *1", heiti(26.25, Bold), 17),
        bodyLabel({"Label1", 15}, 4800, 4560, 1935, 495, "转矩", heiti(26.25, Bold), 16),
        bodyLabel({"Label1", 14}, 4800, 3840, 2055, 495, "速度", heiti(26.25, Bold), 15),
        bodyLabel({"Label1", 13}, 4800, 3120, 1335, 495, "位置", heiti(26.25, Bold), 14),
        bodyLabel({"Label1", 12}, 2160, 6000, 615, 495, "4", heiti(26.25, Bold), 13),
        bodyLabel({"Label1", 11}, 2160, 6720, 615, 495, "5", heiti(26.25, Bold), 12),
        bodyLabel({"Label1", 10}, 1680, 7440, 1575, 495, "6－10", heiti(26.25, Bold), 11),
        bodyLabel({"Label1", 9}, 2160, 5280, 615, 495, "3", heiti(26.25, Bold), 10),
        bodyLabel({"Label1", 8}, 2160, 4560, 615, 495, "2", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 7}, 2160, 3840, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2160, 3120, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 8040, 3),
        Line({"Line1", 6}, 1320, 5880, 7080, 5880),
        Line({"Line1", 5}, 1320, 6600, 7080, 6600),
        Line({"Line1", 4}, 1320, 7320, 7080, 7320),
        Line({"Line1", 3}, 1320, 5160, 7080, 5160),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "可以设定需要的控制方式", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 2}, 1320, 3720, 7080, 3720),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        Line({"Line1", 0}, 1320, 4440, 7080, 4440),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "控制方式选择", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "02  ", heiti(42, Bold), 0),
    });
}

// Two-row table with value 0 at y 3840 and value 1 at 6000, divided by the rule at 5280. Each row
// has a heading (输入有效 at 3120, 输入无效 at 5520) with a smaller-font explanation below it at 3960 and
// 6360.
WindowDescription frmPR03Card()
{
    // This card has no note column and no Line2. Label indices run 0 to 9 and then 13 and 14; the
    // two headings tab 11 and 12, after the explanations at 9 and 10.
    return Page("frmPR03", "Pr03", "PR03", 4680, 3195, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 9}, 4080, 6360, 2535, 1095, "不用转矩限制", heiti(21.75, Bold), 10),
        bodyLabel({"Label1", 8}, 4080, 3960, 2535, 1095, "可以进行转矩限制", heiti(21.75, Bold), 9),
        bodyLabel({"Label1", 14}, 4080, 5520, 2775, 495, "输入无效", heiti(26.25, Bold), 12),
        bodyLabel({"Label1", 13}, 4080, 3120, 2535, 615, "输入有效", heiti(26.25, Bold), 11),
        bodyLabel({"Label1", 7}, 2160, 6000, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2160, 3840, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 8040, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 6855, 615, "禁止/可以转矩限制输入", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 2}, 1320, 5280, 7080, 5280),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 7935, 735, "转矩限制输入无效", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "03", heiti(42, Bold), 0),
    });
}

// Uses the same two-row layout as Pr03, with the rule at 5640. The upper explanation ends at 3840
// + 1575 = 5415, just above that rule, and the lower one ends at 6600 + 1215 = 7815, above the
// vertical rule's end at 8040.
WindowDescription frmPR04Card()
{
    // The menu-item argument is written in lower case here (pr04), while Pr02 and Pr03 use PR02
    // and PR03; each card keeps its own spelling. The value labels sit in the middle of their
    // rows, at 3960 and 6240.
    return Page("frmPR04", "Pr04", "pr04", 4680, 3195, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 16}, 3960, 6600, 3375, 1215, "不接收限位开关信号", heiti(21.75, Bold), 12),
        bodyLabel({"Label1", 15}, 4200, 5880, 2295, 495, "限位无效", heiti(26.25, Bold), 11),
        bodyLabel({"Label1", 14}, 3960, 3840, 3375, 1575, "CCWL/CWL端信号开路后电机在该方向的运行停止", heiti(21.75, Bold), 10),
        bodyLabel({"Label1", 13}, 4200, 3120, 2295, 495, "限位有效", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 7}, 2160, 6240, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2160, 3960, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 8040, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "禁止/可以接收限位开关信号", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        Line({"Line1", 0}, 1320, 5640, 7080, 5640),
        titleLabel({"Label1", 1}, 1320, 240, 6135, 735, "驱动禁止输入无效", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "04", heiti(42, Bold), 0),
    });
}

// Three-row table with rules at 4800 and 6480 and values 0, 1 and 2 at 3600, 5400 and 6960. The
// vertical rule stands at x 3360 here, not 3480, and still clears the value labels, which end at
// 2160 + 615 = 2775.
WindowDescription frmPR05Card()
{
    // Rows 1 and 2 carry *1, which Label1(18) at the top of the note column explains; Label1(9)
    // below it names the parameters that set the internal speeds. Label1(15) spans 3600 to 3600 +
    // 4335 = 7935, so Line2 at 7920 crosses its last 15 twips.
    return Page("frmPR05", "Pr05", "pr05", 4680, 3195, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 9}, 8160, 5280, 3375, 2535, "说明： 内部速度由 53、54、55、56号参数的设置值来决定", heiti(21.75, Bold), 10),
        // Stored before Label1(15), so the rule is drawn over that label's blank right end.
        Line("Line2", 7920, 2760, 7920, 8400, 4),
        bodyLabel({"Label1", 18}, 8160, 3120, 3375, 1575, "*1  通过INH及CL端输入信号来选择", heiti(21.75, Bold), 15),
        bodyLabel({"Label1", 17}, 3600, 6840, 4095, 1215, "3档内部速度/ 外部速度    *1", heiti(26.25, Bold), 14),
        bodyLabel({"Label1", 15}, 3600, 5400, 4335, 735, "4档内部速度 *1", heiti(26.25, Bold), 13),
        bodyLabel({"Label1", 14}, 3720, 3840, 3855, 855, "由SPR端输入模拟量调速", heiti(21.75, Bold), 12),
        bodyLabel({"Label1", 13}, 4200, 3120, 2775, 495, "外部速度", heiti(26.25, Bold), 11),
        bodyLabel({"Label1", 8}, 2160, 6960, 615, 495, "2", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 7}, 2160, 5400, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2160, 3600, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3360, 2520, 3360, 8040, 3),
        Line({"Line1", 6}, 1320, 6480, 7080, 6480),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "可以选择内部/外部速度", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        Line({"Line1", 0}, 1320, 4800, 7080, 4800),
        titleLabel({"Label1", 1}, 1320, 240, 6975, 735, "内/外部速度选择", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "05", heiti(42, Bold), 0),
    });
}

// Two-row table divided by the rule at 4440, with the value labels at x 2040. Row 1's explanation,
// Label1(18), runs from 6240 to 6240 + 2415 = 8655, past the vertical rule's end at 8040.
WindowDescription frmPR06Card()
{
    // There is no note column and no Line2; the explanation sits in the meaning column under its
    // heading. The labels Label1(13), (15) and (18) tab 9, 10 and 11, in top-to-bottom order.
    return Page("frmPR06", "Pr06", "pr06", 4680, 3195, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 18}, 3840, 6240, 3375, 2415, "在速度控制方式下，ZEROSPD端的信号断开时电机停止。", heiti(21.75, Bold), 11),
        bodyLabel({"Label1", 15}, 3720, 4800, 3255, 1095, "ZEROSPD输入有效", heiti(26.25, Bold), 10),
        bodyLabel({"Label1", 13}, 3720, 3120, 3255, 1215, "ZEROSPD输入无效", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 7}, 2040, 5520, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2040, 3360, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 8040, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "ZEROSPD输入信号有效/无效", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        Line({"Line1", 0}, 1320, 4440, 7080, 4440),
        titleLabel({"Label1", 1}, 1320, 240, 6375, 735, "ZEROSPD输入选择", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "06", heiti(42, Bold), 0),
    });
}

} // namespace sc
