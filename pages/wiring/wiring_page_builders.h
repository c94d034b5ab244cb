// One builder per page of the wiring menu; wiringPages() lists them in menu order.
#pragma once

#include "../../model/page_description.h"

namespace sc {

WindowDescription mainCircuitPage();   // frm主回路
WindowDescription encoderPage();       // Frm编码器
WindowDescription switchInputPage();   // FrmIF开关量输入
WindowDescription analogInputPage();   // FrmIF模拟量输入
WindowDescription switchOutputPage();  // FrmIF开关量输出
WindowDescription digitalOutputPage(); // FrmIF数字量输出

} // namespace sc
