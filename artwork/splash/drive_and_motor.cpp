// Animation frame 7: a servo drive with its display panel, a servo motor lying in front of it,
// on a blue studio background.
#include "artwork/splash/servo_hardware.h"
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace sc::splash {

QImage drawDriveAndMotor(QSize size)
{
    QImage img = canvas(size, QColor(20, 50, 140));
    QPainter p(&img);
    smooth(p);

    QRadialGradient backdrop(QPointF(150, 70), 210);
    backdrop.setColorAt(0.0, QColor(80, 140, 230));
    backdrop.setColorAt(0.5, QColor(30, 75, 175));
    backdrop.setColorAt(1.0, QColor(8, 25, 85));
    p.fillRect(img.rect(), backdrop);
    // The table top the products stand on.
    QLinearGradient table(0, 168, 0, 210);
    table.setColorAt(0.0, QColor(25, 60, 150));
    table.setColorAt(1.0, QColor(5, 18, 65));
    p.fillRect(QRectF(0, 168, 280, 42), table);

    drawFloorShadow(p, QRectF(112, 160, 140, 22), 170);
    drawServoDrive(p, QRectF(132, 34, 88, 134), QStringLiteral("1500"));

    drawFloorShadow(p, QRectF(28, 176, 170, 22), 200);
    drawServoMotor(p, QRectF(30, 122, 158, 62));
    return img;
}

} // namespace sc::splash
