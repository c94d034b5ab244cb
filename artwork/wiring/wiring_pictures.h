// The six wiring diagrams of the menu 接线, each drawn on a canvas of its stored size.
#pragma once

#include <QImage>
#include <QSize>

namespace sc::wiring {

QImage drawMainCircuit(QSize size); // frm主回路
QImage drawEncoderCable(QSize size); // Frm编码器
QImage drawSwitchInput(QSize size); // FrmIF开关量输入
QImage drawAnalogInput(QSize size); // FrmIF模拟量输入
QImage drawSwitchOutput(QSize size); // FrmIF开关量输出
QImage drawPulseOutput(QSize size); // FrmIF数字量输出

} // namespace sc::wiring
