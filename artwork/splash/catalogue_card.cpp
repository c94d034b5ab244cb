// Animation frame 5: the catalogue title card. Logo lettering, a Japanese title line, a green
// ellipse holding a range of drives and motors with bronze balls at its four sides, the
// wordmark with its year, and the Japanese line that tells the reader how to go on.
#include "artwork/splash/servo_hardware.h"
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace sc::splash {
namespace {

const QPointF ellipseCentre(320, 232);
constexpr qreal rx = 228, ry = 100;

void drawGreenEllipse(QPainter& p)
{
    // A rim of darker green round a lit, glossy field.
    QRadialGradient field(ellipseCentre + QPointF(-40, -40), rx * 1.1);
    field.setColorAt(0.0, QColor(150, 230, 140));
    field.setColorAt(0.45, QColor(40, 165, 75));
    field.setColorAt(1.0, QColor(0, 75, 35));
    p.save();
    p.translate(ellipseCentre);
    p.scale(1.0, ry / rx);
    p.translate(-ellipseCentre);
    p.setPen(QPen(QColor(200, 160, 70), 3.0 * rx / ry / 2));
    p.setBrush(field);
    p.drawEllipse(ellipseCentre, rx, rx);
    p.restore();
    // A soft sheen across the top of the ellipse.
    QLinearGradient sheen(0, ellipseCentre.y() - ry, 0, ellipseCentre.y() - ry * 0.2);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 80));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawEllipse(QRectF(ellipseCentre.x() - rx * 0.8, ellipseCentre.y() - ry * 0.95, rx * 1.6, ry * 0.8));
}

// The range: three drives of rising size behind, three motors of rising size in front.
void drawProductRange(QPainter& p)
{
    drawFloorShadow(p, QRectF(170, 262, 260, 30), 120);
    drawServoDrive(p, QRectF(196, 196, 38, 64), QStringLiteral(" 0.0"));
    drawServoDrive(p, QRectF(262, 176, 46, 84), QStringLiteral("1500"));
    drawServoDrive(p, QRectF(340, 160, 56, 100), QStringLiteral("P 10"));
    drawServoMotor(p, QRectF(162, 256, 70, 26));
    drawServoMotor(p, QRectF(252, 252, 88, 34));
    drawServoMotor(p, QRectF(358, 246, 110, 42), QColor(40, 42, 48));
}

} // namespace

QImage drawCatalogueCard(QSize size)
{
    QImage img = canvas(size, QColor(8, 20, 60));
    QPainter p(&img);
    smooth(p);

    QLinearGradient backdrop(0, 0, 0, 480);
    backdrop.setColorAt(0.0, QColor(16, 36, 96));
    backdrop.setColorAt(0.6, QColor(6, 16, 52));
    backdrop.setColorAt(1.0, QColor(2, 6, 24));
    p.fillRect(img.rect(), backdrop);

    // Header band with the logo lettering.
    QLinearGradient band(0, 0, 0, 64);
    band.setColorAt(0.0, Qt::white);
    band.setColorAt(1.0, QColor(205, 214, 228));
    p.fillRect(QRectF(0, 0, 640, 64), band);
    p.fillRect(QRectF(0, 64, 640, 3), QColor(200, 160, 70));
    drawLogoLettering(p, QRectF(24, 14, 200, 36), QColor(10, 60, 170));

    // Title line.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(fittedText(QStringLiteral("ACサーボモータ・ドライバ　総合カタログ"), kit::cjkOutlineFont(), QRectF(130, 82, 380, 26)));

    drawGreenEllipse(p);
    const QColor bronze(176, 116, 52);
    for (const QPointF c : {QPointF(ellipseCentre.x() - rx - 22, ellipseCentre.y()),
                            QPointF(ellipseCentre.x() + rx + 22, ellipseCentre.y()),
                            QPointF(ellipseCentre.x(), ellipseCentre.y() - ry - 2),
                            QPointF(ellipseCentre.x(), ellipseCentre.y() + ry + 2)})
        drawShadedBall(p, c, 13, bronze);
    drawProductRange(p);

    drawWordmark(p, QRectF(140, 352, 360, 64));

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 150));
    p.drawPath(fittedText(QStringLiteral("リターンキーを押すか、マウスをクリックすると次の画面に進みます"), kit::cjkOutlineFont(),
                          QRectF(90, 440, 460, 18)));
    return img;
}

} // namespace sc::splash
