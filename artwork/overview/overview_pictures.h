// The four pictures of the overview pages, each drawn on a canvas of its stored size.
#pragma once

#include <QImage>
#include <QSize>

namespace sc {

QImage drawServoDrive(QSize size);      // FRM伺服驱动器/Image1.bmp
QImage drawServoMotor(QSize size);      // FRM伺服电机/Image1.bmp
QImage drawCircuitOverview(QSize size); // Frm电路概图/Image1.bmp
QImage drawBlockDiagram(QSize size);    // Frm原理框图/Image1.bmp, two colours

} // namespace sc
