// The encoder pulse outputs: the differential pairs OA/OB and OZ and the open-collector CZ.
#include "pages/wiring/signal_page_scheme.h"

namespace sc {

// Each option's height grows with the number of signal names in its caption: 1575 for the four
// OA/OB names, 855 for OZ＋OZ－ and 615 for CZ.
WindowDescription digitalOutputPage()
{
    // page is used both as the window name and in the diagram's asset path
    // :/assets/FrmIF数字量输出/Image1.bmp.
    const std::string page = "FrmIF数字量输出";

    // The Label2 indices 0 to 7 each occur once across the three frames. The frames start at x
    // 2280, right of the options, which end at 480 + 1215 = 1695. Each line is 615 high, so the
    // lowest, at 2760 in Frame1(2), ends at 3375, inside the frame's 3735.
    return signalPage(page, "数字量输出", "M数字量输出", 3, {
        explanationFrame(2, 2280, 3720, 8895, 3735, "CZ〔Z脉冲〕", 13, {
            explanationLine(6, 720, 960, 7695, 615, "1\uE775编码器转一圈输出一个脉冲。", 14),
            explanationLine(5, 720, 1800, 7695, 615, "2\uE775集电极开路输出。", 15),
            explanationLine(2, 720, 2760, 7695, 615, "3\uE775常用于配合数控系统回原点。", 16),
        }),
        diagramOption(10),
        explanationFrame(1, 2280, 2640, 8895, 3735, "OZ＋/OZ－〔Z脉冲〕", 8, {
            explanationLine(4, 720, 2640, 7695, 615, "3\uE775常用于配合数控系统回原点。", 12),
            explanationLine(0, 720, 1800, 7695, 615, "2\uE775差分输出。", 11),
            explanationLine(1, 720, 960, 7695, 615, "1\uE775编码器转一圈输出一个脉冲。", 9),
        }),
        signalOption(2, 480, 4800, 975, 615, "CZ", 6),
        signalOption(1, 480, 3600, 1215, 855, "OZ＋OZ－", 5),
        signalOption(0, 480, 1680, 1215, 1575, "OA＋OA－OB＋OB－", 4),
        CloseButton(11160, 120, 3),
        explanationFrame(0, 2280, 1680, 8895, 4695, "OA＋/OA－、OB＋/OB－", 1, {
            explanationLine(7, 720, 2640, 7695, 1695, "2\uE775可以利用Pr44、45来选择每转输出脉冲数及脉冲输出的逻辑〔超前/滞后〕。", 7),
            explanationLine(3, 720, 840, 7695, 1575, "1\uE775此信号是来自编码器的脉冲信号分频后，以差分形式输出。OA与OB电角度相差90度。", 2),
        }),
        wiringDiagram(page, 2640, 1200, 8415, 6765),
        signalPageTitle("数字量输出："),
    });
}

} // namespace sc
