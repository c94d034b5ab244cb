// The six switch outputs of the interface connector, one explanation frame each, and their wiring.
#include "pages/wiring/signal_page_scheme.h"

namespace sc {

// The page has six signals, so the rule covers Option1(0) to Option1(5) and leaves 6 to 9 unused.
// The diagram option stays at index 10 even though its tab index here is 14. The frames start at
// left 2640, and option widths and heights vary with the caption; TLC and ZSP are 375 high. Label2
// indices 0 to 8 skip 4.
WindowDescription switchOutputPage()
{
    // This name is shared by the window and the wiring diagram, as on the input page.
    const std::string page = "FrmIF开关量输出";

    // Binding turns "M开关量输出" into MDIForm1's "M开关量输出_Click", the menu entry that opens this page.
    return signalPage(page, "开关量输出", "M开关量输出", 6, {
        explanationFrame(3, 2640, 2880, 8895, 2295, "ZSP", 16, {
            explanationLine(0, 720, 960, 7695, 1215, "当Pr0A设置的功能起作用时，输出导通信号。", 17),
        }),
        explanationFrame(5, 2640, 2040, 8895, 4815, "COIN+ COIN-", 20, {
            explanationLine(8, 720, 2880, 7695, 1575, "2\uE775在速度、转矩控制方式下：当电机速度>Pr62〔到达速度〕的设定值时，本信号导通。", 22),
            explanationLine(6, 720, 1080, 7695, 1575, "1\uE775在位置控制方式下：当位置误差<Pr60(定位完成范围)的设定值时，本信号导通。", 21),
        }),
        explanationFrame(4, 2640, 4200, 8895, 2295, "TLC", 18, {
            explanationLine(5, 720, 840, 7695, 1215, "当Pr09设置的功能起作用时，输出导通信号。", 19),
        }),
        diagramOption(14),
        explanationFrame(2, 2640, 3360, 8895, 3975, "BRK－OFF＋ BRK－OFF－", 12, {
            explanationLine(7, 720, 2280, 7695, 1095, "2  本信号用于控制伺服电机的制动器的电源的通断。", 15),
            explanationLine(2, 720, 840, 7695, 1095, "1  当伺服电机通电后，输出导通信号。", 13),
        }),
        explanationFrame(1, 2640, 2400, 8895, 2655, "S-RDY+ S-RDY-", 10, {
            explanationLine(1, 720, 960, 7695, 1215, "通电后伺服驱动器自检正常时，输出导通信号。", 11),
        }),
        signalOption(5, 480, 6000, 1455, 615, "COIN+COIN-", 9),
        signalOption(4, 480, 5280, 1215, 375, "TLC", 8),
        signalOption(3, 480, 4560, 1215, 375, "ZSP", 7),
        signalOption(2, 480, 3600, 2055, 615, "BRK-OFF+BRK-OFF-", 6),
        signalOption(1, 480, 2640, 1695, 615, "S-RDY+S-RDY-", 5),
        signalOption(0, 480, 1680, 1215, 615, "ALM+ALM-", 4),
        CloseButton(11160, 120, 3),
        explanationFrame(0, 2640, 1440, 8895, 1935, "ALM+ ALM-", 1, {
            explanationLine(3, 480, 960, 7935, 615, "当驱动器检测到故障时，输出关断。", 2),
        }),
        wiringDiagram(page, 2640, 1440, 8655, 6045),
        signalPageTitle("开关量信号输出："),
    });
}

} // namespace sc
