// The ten switch inputs of the interface connector, one explanation frame each, and their wiring.
#include "pages/wiring/signal_page_scheme.h"

namespace sc {

// The page has ten signals, so the selection rule walks Option1(0) to Option1(9) with Frame1(0) to
// Frame1(9), and the diagram option keeps index 10. The options sit at left 480 with tops 600
// apart, from SRV-ON at 1680 down to DIV at 7080. Every frame shares left 2880 and width 8895, so
// they all take the same area and the rule decides which one shows. Label2 indices run 0 to 13
// across the frames without following frame order, and tab indices 1 to 36 are each used once.
WindowDescription switchInputPage()
{
    // This is the window's name: course.cpp binds the page's close and unload handlers under it,
    // and wiringDiagram receives the same string, so both uses share this one value.
    const std::string page = "FrmIF开关量输入";

    // The menu item names the main window's handler: binding turns "M开关量输入" into MDIForm1's
    // "M开关量输入_Click", which opens this page.
    return signalPage(page, "开关量输入", "M开关量输入", 10, {
        explanationFrame(9, 2880, 5160, 8895, 1935, "DIV", 35, {
            explanationLine(13, 840, 840, 7695, 495, "本信号用于切换电子齿轮。", 36),
        }),
        explanationFrame(8, 2880, 4800, 8895, 2175, "A-CLR", 33, {
            explanationLine(12, 720, 840, 7695, 1095, "本信号接通120ms后，可清除部分故障。", 34),
        }),
        explanationFrame(7, 2880, 4440, 8895, 3615, "GAIN", 30, {
            explanationLine(11, 720, 840, 7695, 1095, "1\uE775当Pr30＝0时，本信号断开则速度环为PI控制；闭合则为P控制。", 31),
            explanationLine(10, 720, 2160, 7695, 1215, "2\uE775当Pr30＝1时，本信号断开则选择第一增益；闭合则为第二增益。", 32),
        }),
        explanationFrame(6, 2880, 4200, 8895, 2295, "ZERO-SPD", 28, {
            explanationLine(9, 720, 840, 7695, 1215, "在速度控制方式下，当Pr06=1时，若此信号断开，则速度指令为0。", 29),
        }),
        explanationFrame(5, 2880, 3600, 8895, 4455, "INH", 25, {
            explanationLine(8, 720, 2640, 7695, 1575, "2\uE775在速度控制方式下：当Pr05＝1、2时，本信号与CL信号配合选择内部速度。", 27),
            explanationLine(6, 720, 840, 7695, 1575, "1\uE775在位置控制方式下：当Pr43＝0时，本信号断开则脉冲指令送不进去。", 26),
        }),
        explanationFrame(4, 2880, 3960, 8895, 4095, "CL", 22, {
            explanationLine(5, 720, 840, 7695, 1215, "1\uE775在位置控制方式下：本信号用于清除偏差计数器内的计数值。", 23),
            explanationLine(4, 720, 2160, 7695, 1455, "2\uE775在速度控制方式下：当Pr05设定为1、2时，本信号与INH信号配合选择内部速度。", 24),
        }),
        diagramOption(21),
        explanationFrame(3, 2880, 3360, 8895, 2895, "CCWL", 19, {
            explanationLine(0, 720, 840, 7695, 1695, "1  当Pr04（驱动禁止输入无效）设为0时，若此信号断开，则电机会立刻停止向CCW方向的运转。", 20),
        }),
        explanationFrame(2, 2880, 2760, 8895, 2895, "CWL", 17, {
            explanationLine(2, 720, 840, 7695, 1695, "1  当Pr04（驱动禁止输入无效）设为0时，若此信号断开，则电机会立刻停止向CW向的运转。", 18),
        }),
        explanationFrame(1, 2880, 2160, 8895, 2655, "C－MODE", 15, {
            explanationLine(1, 720, 960, 7695, 1215, "1\uE775当Pr02设置为3、4、5时要用本信号来进行控制方式的切换。", 16),
        }),
        signalOption(9, 480, 7080, 2055, 615, "DIV", 13),
        signalOption(8, 480, 6480, 2055, 615, "A-CLR", 12),
        signalOption(7, 480, 5880, 2055, 615, "GAIN", 11),
        signalOption(6, 480, 5280, 2055, 615, "ZERO-SPD", 10),
        signalOption(5, 480, 4680, 2055, 615, "INH", 9),
        signalOption(4, 480, 4080, 2055, 615, "CL", 8),
        signalOption(3, 480, 3480, 2055, 615, "CCWL", 7),
        signalOption(2, 480, 2880, 2055, 615, "CWL ", 6),
        signalOption(1, 480, 2280, 2055, 615, "C-MODE", 5),
        signalOption(0, 480, 1680, 2055, 615, "SRV-ON", 4),
        CloseButton(11160, 120, 3),
        explanationFrame(0, 2880, 1560, 8895, 4095, "SRV-ON", 1, {
            explanationLine(7, 720, 2400, 7695, 1215, "2\uE775不要用本信号的ON或OFF来运转或停止电机。", 14),
            explanationLine(3, 720, 840, 7695, 1215, "1\uE775当此信号与COM－接通时，伺服可接收指令信号开始工作。", 2),
        }),
        wiringDiagram(page, 3240, 2400, 8055, 3885),
        signalPageTitle("开关量信号输入："),
    });
}

} // namespace sc
