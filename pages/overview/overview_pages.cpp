#include "pages/overview/overview_pages.h"

namespace sc {

// Each page is built in its own file; the list below is the order of the menu 概述.
WindowDescription servoDrivePage();      // FRM伺服驱动器
WindowDescription servoMotorPage();      // FRM伺服电机
WindowDescription circuitOverviewPage(); // Frm电路概图
WindowDescription blockDiagramPage();    // Frm原理框图
WindowDescription controlModePage();     // Frm控制方式

std::vector<WindowDescription> overviewPages()
{
    return {
        servoDrivePage(),
        servoMotorPage(),
        circuitOverviewPage(),
        blockDiagramPage(),
        controlModePage(),
    };
}

} // namespace sc
