// The six wiring diagrams of the menu 接线, each drawn at its stored pixel size.
#pragma once

#include <QImage>

namespace sc::wiring {

QImage drawMainCircuit();   // frm主回路, 538 x 661
QImage drawEncoderCable();  // Frm编码器, 593 x 781
QImage drawSwitchInput();   // FrmIF开关量输入, 648 x 310
QImage drawAnalogInput();   // FrmIF模拟量输入, 571 x 442
QImage drawSwitchOutput();  // FrmIF开关量输出, 713 x 482
QImage drawPulseOutput();   // FrmIF数字量输出, 528 x 454

} // namespace sc::wiring
