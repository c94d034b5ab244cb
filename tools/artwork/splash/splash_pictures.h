// The splash screen's pictures, one drawing per file.
#pragma once

#include <QImage>

namespace sc::splash {

QImage drawTitlePicture();            // 640 x 453
QImage drawStartCard();               // 230 x 164
QImage drawRobotArm(int pose);        // poses 1 to 4, each at its own stored size
QImage drawCatalogueCard();           // 640 x 480
QImage drawStatorInMagnetRing();      // 280 x 210
QImage drawDriveAndMotor();           // 280 x 210

} // namespace sc::splash
