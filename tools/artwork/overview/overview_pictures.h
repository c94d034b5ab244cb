// The four pictures of the overview pages, each drawn at its stored pixel size.
#pragma once

#include <QImage>

namespace sc {

QImage drawServoDrive();      // FRM伺服驱动器/Image1.bmp, 455 x 503
QImage drawServoMotor();      // FRM伺服电机/Image1.bmp, 640 x 383
QImage drawCircuitOverview(); // Frm电路概图/Image1.bmp, 658 x 447
QImage drawBlockDiagram();    // Frm原理框图/Image1.bmp, 794 x 502, two colours

} // namespace sc
