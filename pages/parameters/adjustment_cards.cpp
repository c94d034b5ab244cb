// Adjustment (submenu 调节): the gains and time constant of the first position and speed loops.
// Controls in stored order: the first row lies in front.
#include "pages/parameters/card_template.h"

namespace sc {

// The Pr10 card puts its number at top left, then the title and the purpose after 用途. Below them
// is a table with the value range on the left and the meaning on the right, the heading row
// underlined by Line1(1) and the columns split by the vertical Line1(7).
WindowDescription frmPR10Card()
{
    // The labels use tab indices 0 to 8 except 3, which the close button takes, so the sequence
    // has no gap and no tie. Here the meaning is Label1(13) and the range is Label1(6).
    return Page("frmPR10", "Pr10", "pr10", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 13}, 3720, 4080, 3495, 1935, "数值越大即增益越高，定位时间越短", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 6}, 1080, 4560, 2175, 735, "1～2000", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6480, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7935, 615, "设定第一位置环增益", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "第一位置环增益", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "10 ", heiti(42, Bold), 0),
    });
}

WindowDescription frmPR11Card()
{
    // Same layout as Pr10, with the meaning as Label1(7) listed after the range, so the range lies
    // in front. The purpose label is narrower, and the vertical line ends at 6240.
    return Page("frmPR11", "Pr11", "pr11", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 6}, 1320, 4440, 2055, 495, "1～3500", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 7}, 3720, 3960, 3495, 1935, "数值越大即增益越高，速度偏差越小", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6240, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 5295, 615, "设定第一速度环增益", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 5295, 735, "第一速度环增益", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "11", heiti(42, Bold), 0),
    });
}

WindowDescription frmPR12Card()
{
    // Here the indices swap: Label1(6) is the meaning with tab index 7, and Label1(7) is the range
    // with 8. The title label is widened to 8655 for its longer text, and the vertical line runs
    // to 6720.
    return Page("frmPR12", "Pr12", "pr12", 8535, 5385, cardGrey, {
        CloseButton(10920, 120, 3),
        bodyLabel({"Label1", 6}, 3720, 3600, 3495, 2415, "数值越小即增益越高，速度偏差消除得越快", heiti(26.25, Bold), 7),
        bodyLabel({"Label1", 7}, 1200, 4200, 2175, 495, "1～1000", heiti(26.25, Bold), 8),
        bodyLabel({"Label1", 5}, 4320, 2400, 2175, 495, "含   义", heiti(26.25, Bold), 6),
        bodyLabel({"Label1", 4}, 1440, 2400, 1695, 495, "设定值", heiti(26.25, Bold), 5),
        Line({"Line1", 7}, 3480, 2520, 3480, 6720, 3),
        bodyLabel({"Label1", 3}, 3720, 1320, 7695, 615, "设定第一速度环积分时间常数", heiti(26.25, Bold), 4),
        bodyLabel({"Label1", 2}, 1320, 1200, 2295, 735, "用途：", heiti(36, Bold), 2),
        Line({"Line1", 1}, 1320, 3000, 7080, 3000),
        titleLabel({"Label1", 1}, 1320, 240, 8655, 735, "第一速度环积分时间常数", heiti(36, Bold), 1),
        titleLabel({"Label1", 0}, 120, 120, 975, 855, "12", heiti(42, Bold), 0),
    });
}

} // namespace sc
