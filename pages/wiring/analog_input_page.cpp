// The three analog inputs: the speed or torque command and the two torque limits, and their wiring.
#include "pages/wiring/signal_page_scheme.h"

namespace sc {

// The option buttons Option1(0) to (2) name the signals SPR/TRQR, CCWTL/TRQR and CWTL, and
// Frame1(0) to (2) carry the same captions under the same indices.
WindowDescription analogInputPage()
{
    // page is used twice: as the window name and, through wiringDiagram, in the asset path
    // :/assets/FrmIF模拟量输入/Image1.bmp.
    const std::string page = "FrmIF模拟量输入";

    // The Label2 indices 0, 1, 2, 3 and 7 each occur once across the frames. Every line fits
    // inside its frame: in Frame1(0), 2160 + 2415 = 4575, which is less than 5055.
    return signalPage(page, "模拟量输入", "M模拟量输入", 3, {
        explanationFrame(2, 2760, 3600, 8895, 2775, "CWTL", 12, {
            explanationLine(2, 720, 840, 7695, 1575, "1\uE775速度/位置控制方式下：当Pr03＝0时，输入DC 0～－10V，可以限制CW向的电机转矩。", 13),
        }),
        explanationFrame(1, 2760, 2640, 8895, 4575, "CCWTL/TRQR", 9, {
            explanationLine(1, 720, 840, 7695, 1575, "1\uE775速度/位置控制方式下：当Pr03＝0时，输入DC 0～＋10V，可以限制CCW向的电机转矩。", 10),
            explanationLine(0, 720, 2760, 7695, 1575, "2\uE775转矩控制方式下：当Pr02＝5时，输入DC＋10V～－10V作为转矩指令。", 11),
        }),
        diagramOption(8),
        signalOption(2, 240, 3600, 2055, 615, "CWTL ", 6),
        signalOption(1, 240, 2640, 2415, 615, "CCWTL/TRQR", 5),
        signalOption(0, 240, 1680, 2415, 615, "SPR/TRQR", 4),
        CloseButton(11160, 120, 3),
        explanationFrame(0, 2760, 1560, 8895, 5055, "SPR/TRQR", 1, {
            explanationLine(7, 720, 2160, 7695, 2415,
                            "2\uE775转矩控制方式下：当Pr02＝2时，输入DC＋10V～－10V作为转矩指令；当Pr02＝5时，本信号只能作为速度指令，转矩指令只能由CCWTL/TRQR输入。", 7),
            explanationLine(3, 720, 840, 7695, 1095, "1\uE775速度控制方式下：输入DC＋10～-10V作为速度指令。", 2),
        }),
        wiringDiagram(page, 3240, 1320, 8055, 6285),
        signalPageTitle("模拟量输入："),
    });
}

} // namespace sc
