// The splash screen's pictures, one drawing per file, each on a canvas of its stored size.
#pragma once

#include <QImage>
#include <QSize>

namespace sc::splash {

QImage drawTitlePicture(QSize size);
QImage drawStartCard(QSize size);
QImage drawRobotArm(QSize size, int pose); // poses 1 to 4
QImage drawCatalogueCard(QSize size);
QImage drawStatorInMagnetRing(QSize size);
QImage drawDriveAndMotor(QSize size);

} // namespace sc::splash
