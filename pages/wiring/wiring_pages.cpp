#include "pages/wiring/wiring_pages.h"

namespace sc {

// Each page is built in its own file; the list below is the order of the menu 接线.
WindowDescription mainCircuitPage();   // frm主回路
WindowDescription encoderPage();       // Frm编码器
WindowDescription switchInputPage();   // FrmIF开关量输入
WindowDescription analogInputPage();   // FrmIF模拟量输入
WindowDescription switchOutputPage();  // FrmIF开关量输出
WindowDescription digitalOutputPage(); // FrmIF数字量输出

std::vector<WindowDescription> wiringPages()
{
    return {
        mainCircuitPage(),
        encoderPage(),
        switchInputPage(),
        analogInputPage(),
        switchOutputPage(),
        digitalOutputPage(),
    };
}

} // namespace sc
