// Speed and torque control (submenu 速度和转矩控制): speed command, internal speeds, JOG, ramps.
// Controls in stored order: the first row lies in front.
#include "pages/parameters/card_template.h"

namespace sc {

// One-row table like Pr44, but with the header back at 2400. The value label starts far left at x
// 480 and ends at 480 + 2895 = 3375, before the vertical rule at 3480.
WindowDescription frmPR50Card()
{
    // The meaning label carries *1, which the note right of Line2 explains; both vertical rules
    // end at 6720. The purpose text uses heiti 24, where the other cards use 26.25.
    return Page("frmPR50", "Pr50", "PR50", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        noteLabel({"Label1", 20}, 8160, 2880, 3495, 1575, "*1 SPR端的电压应当在DC＋10V 与 －10V之间", heiti(21.75, Regular), 9),
        Line("Line2", 7920, 2760, 7920, 6720, 4),
        bodyLabel({"Label1", 13}, 3720, 3360, 3495, 2655, "设定外部速度指令（SPR端的电压）与电机速度的关系           *1 ", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 480, 4080, 2895, 495, "10 ～ 2000", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6720, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "设定外部速度指令与电机转速的关系", heiti(24, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 6495, 735, "速度指令输入增益", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "50", heiti(42, Bold), 0),
    });
}

// Two rows, value 0 at 3720 and value 1 at 6000, divided by Line1(2) at 5280. That rule runs from
// 1560 to 7320, 240 twips right of the other horizontal rules.
WindowDescription frmPR51Card()
{
    // Label1(8), the row-1 meaning, is stored and tabbed (9) before Label1(13), the row-0 meaning
    // (10). Each meaning is 1815 high: 3240 + 1815 = 5055 clears the rule at 5280, and 5520 + 1815
    // = 7335 clears the vertical rule's end at 7680.
    return Page("frmPR51", "Pr51", "PR51", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 8}, 3720, 5520, 3615, 1815, "SPR端加入(＋)电压时电机顺时针方向转", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 13}, 3720, 3240, 3615, 1815, "SPR端加入(＋)电压时电机逆时针方向转", heiti(26.25, Bold), 10),
        bodyLabel({"Label1", 7}, 2160, 6000, 615, 495, "1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 2160, 3720, 615, 495, "0", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 7680, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "调整速度指令所对应的电机转向", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 2}, 1560, 5280, 7320, 5280),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 7815, 735, "速度指令输入逻辑取反", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "51", heiti(42, Bold), 0),
    });
}

// One-row table for the signed range －2047 to 2047, in a 1695-high value label. The meaning label
// spans 3960 to 3960 + 3015 = 6975.
WindowDescription frmPR52Card()
{
    // The note is 3735 wide, from 8160 to 11895, against 3495 for the notes on Pr44 and Pr50; both
    // vertical rules stop at 6840.
    return Page("frmPR52", "Pr52", "PR52", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        noteLabel({"Label1", 20}, 8160, 2880, 3735, 1575, "*1 可以手动调整，或自动调整", heiti(21.75, Regular), 9),
        Line("Line2", 7920, 2760, 7920, 6840, 4),
        bodyLabel({"Label1", 13}, 3960, 3360, 3015, 2775, "调整数值可以使伺服在SPR端输入0V时电机不转动。  *1", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 1320, 3840, 1935, 1695, "－2047   ～     2047", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6840, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 6615, 615, "调整SPR为0V时电机不转动", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 6135, 735, "速度指令零漂调整", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "52", heiti(42, Bold), 0),
    });
}

// Four parameters share one card. The number labels 53 to 56 stand at y 120, 1200, 2280 and 3360,
// 1080 apart, and each name label sits 120 below its number. Because this stack fills the top
// left, 用途 and the purpose text move right to x 7320 and 8040, and the table starts at 4680.
WindowDescription frmPR53_56Card()
{
    // Two notes share the column right of Line2, which starts at 4440: *1 belongs to the
    // fourth-speed title and *2 to the meaning label. The titles for 54 to 56 are stored ahead of
    // the notes and lines, and they tab 8 to 13, between the value label (7) and the meaning label
    // (14).
    return Page("frmPR53_56", "Pr53、54、55、56", "PR53_56", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        noteLabel({"Label1", 14}, 8160, 5880, 3495, 1935, "*2 设定值〔+〕代表逆时针转向， 〔－〕代表顺时针方向。", heiti(21.75, Regular), 15),
        titleLabel({"Label1", 12}, 120, 3360, 975, 855, "56", heiti(42, Bold), 13),
        titleLabel({"Label1", 11}, 1320, 3480, 5655, 735, "第四内部速度 *1", heiti(36, Bold), 12),
        titleLabel({"Label1", 10}, 120, 2280, 975, 855, "55", heiti(42, Bold), 11),
        titleLabel({"Label1", 9}, 1320, 2400, 5655, 735, "第三内部速度", heiti(36, Bold), 10),
        titleLabel({"Label1", 8}, 120, 1200, 975, 855, "54", heiti(42, Bold), 9),
        titleLabel({"Label1", 7}, 1320, 1320, 5655, 735, "第二内部速度", heiti(36, Bold), 8),
        noteLabel({"Label1", 20}, 8160, 4560, 3615, 975, "*1 在转矩方式下Pr56为速度限制。", heiti(21.75, Regular), 16),
        Line("Line2", 7920, 4440, 7920, 8400, 4),
        bodyLabel({"Label1", 13}, 3720, 5640, 3495, 1695, "设定内部速度(设定值单位为r/min)  *2", heiti(26.25, Bold), 14),
        bodyLabel({"Label1", 6}, 1320, 5640, 2055, 1695, "－10000    ～   ＋10000", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 4680, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1560, 4680, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 4560, 3480, 7320, 3),
        Line({"Line1", 4}, 1320, 5400, 7080, 5400),
        bodyLabel({"Label1", 3}, 8040, 2400, 3495, 735, "设定内部速度", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 7320, 1560, 2295, 735, "用途：", heiti(36, Bold), 2),
        titleLabel({"Label1", 1}, 1320, 240, 5655, 735, "第一内部速度", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "53", heiti(42, Bold), 0),
    });
}

// One-row table for the range 0～500, with the vertical rule ending at 6240. Line2 stands at x 7440
// here, not 7920, which gives the explanation Label1(7) a 3855-wide column from 7680.
WindowDescription frmPR57Card()
{
    // The explanation Label1(7) is stored and tabbed (8) ahead of the meaning label Label1(13),
    // which tabs 9.
    return Page("frmPR57", "Pr57", "pr57", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 7}, 7680, 3000, 3855, 3615, "说明：               JOG就是仅靠操作伺服驱动器上的面板，就可使伺服电机按照本参数设定的速度点动运转。 ", heiti(21.75, Bold), 8),
        Line("Line2", 7440, 2160, 7440, 8040, 4),
        bodyLabel({"Label1", 13}, 3840, 3240, 3495, 2295, "设定JOG试运行速度    (设定值单位为r/min)", heiti(26.25, Bold), 9),
        bodyLabel({"Label1", 6}, 1560, 3600, 1815, 735, "0～500", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6240, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "设定JOG试运行的速度", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "JOG速度设定", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "57", heiti(42, Bold), 0),
    });
}

// Two parameters, 58 and 59, stacked like Pr53 to 56 with their numbers at 120 and 1200. 用途 drops
// to y 2880 at x 120 and its purpose text to 2160, 3000, leaving the top right to the bitmap; the
// table starts at 4680.
WindowDescription frmPR58_59Card()
{
    // The image spans x 6600 to 11955 and y 960 to 4275, so it ends above Line2, which starts at
    // 4440. The overlap with the name labels comes from Label1(7) ending at 1320 + 5295 = 6615.
    return Page("frmPR58_59", "Pr58、59", "pr58_59", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        // In front of the name labels, whose last 15 twips it covers.
        Image("Image1", 6600, 960, 5355, 3315, ":/assets/frmPR58_59/Image1.bmp").stretched(),
        titleLabel({"Label1", 8}, 120, 1200, 975, 855, "59", heiti(42, Bold), 9),
        titleLabel({"Label1", 7}, 1320, 1320, 5295, 735, "减速时间设定", heiti(36, Bold), 8),
        noteLabel({"Label1", 20}, 8280, 4800, 3495, 2295, "说明：当伺服与外部位置环组合使用时，一般将本参数设定为0", heiti(21.75, Regular), 11),
        Line("Line2", 7920, 4440, 7920, 7320, 4),
        bodyLabel({"Label1", 13}, 3840, 5640, 3735, 1215, "设定值×2ms/1000r/min", heiti(26.25, Bold), 10),
        bodyLabel({"Label1", 6}, 1320, 5880, 2055, 975, "0～5000", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 4680, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 4680, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 4800, 3480, 7800, 3),
        bodyLabel({"Label1", 3}, 2160, 3000, 4335, 1335, "使电机有软启动、软停止的效果", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 120, 2880, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 5280, 7080, 5280),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "加速时间设定", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "58", heiti(42, Bold), 0),
    });
}

} // namespace sc
