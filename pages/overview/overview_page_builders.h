// One builder per page of the overview menu; overviewPages() lists them in menu order.
#pragma once

#include "../../model/page_description.h"

namespace sc {

WindowDescription servoDrivePage();      // FRM伺服驱动器
WindowDescription servoMotorPage();      // FRM伺服电机
WindowDescription circuitOverviewPage(); // Frm电路概图
WindowDescription blockDiagramPage();    // Frm原理框图
WindowDescription controlModePage();     // Frm控制方式

} // namespace sc
