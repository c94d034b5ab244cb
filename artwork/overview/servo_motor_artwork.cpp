// The servo motor from the side, as a line drawing: encoder housing at the rear (left), the finned
// body, the flange and the shaft at the front (right), two connector sockets on top. Callouts
// name the sockets, the encoder, the body and the shaft.
#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/shading.h"
#include "artwork/overview/callout.h"
#include "artwork/overview/overview_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sc {
namespace {

constexpr int axisY = 215;

// A cylinder seen from the side: light along the axis, shaded towards both edges.
QBrush cylinderShade(int top, int bottom, int light = 250, int dark = 175)
{
    return kit::across(top, bottom, kit::turnedMetal(light, dark));
}

void encoderHousing(QPainter& p)
{
    QPainterPath housing;
    housing.addRoundedRect(QRectF(58, 140, 100, 150), 14, 14);
    p.setBrush(cylinderShade(140, 290));
    p.drawPath(housing);
    p.drawLine(QPointF(72, 140.5), QPointF(72, 289.5)); // end cap seam
    p.setBrush(cylinderShade(150, 280, 235, 160));
    p.drawRect(QRectF(150, 148, 14, 134)); // collar to the body
}

void finnedBody(QPainter& p)
{
    p.setBrush(cylinderShade(116, 314));
    p.drawRect(QRectF(164, 116, 266, 198));
    for (double x = 172; x < 424; x += 13) {
        p.setBrush(cylinderShade(104, 326, 240, 165));
        p.drawRect(QRectF(x, 104, 6, 222));
    }
}

void flangeAndShaft(QPainter& p)
{
    p.setBrush(cylinderShade(86, 344));
    p.drawRect(QRectF(430, 86, 24, 258));
    // Mounting holes through the flange, hidden lines.
    p.save();
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    for (int y : {106, 314}) {
        p.drawLine(430, y - 6, 454, y - 6);
        p.drawLine(430, y + 6, 454, y + 6);
    }
    p.restore();
    p.setBrush(cylinderShade(168, 262));
    p.drawRect(QRectF(454, 168, 10, 94)); // spigot
    QPainterPath shaft;
    shaft.moveTo(464, axisY - 16);
    shaft.lineTo(588, axisY - 16);
    shaft.lineTo(594, axisY - 10);
    shaft.lineTo(594, axisY + 10);
    shaft.lineTo(588, axisY + 16);
    shaft.lineTo(464, axisY + 16);
    shaft.closeSubpath();
    p.setBrush(cylinderShade(axisY - 16, axisY + 16, 252, 170));
    p.drawPath(shaft);
    p.drawLine(QPointF(588, axisY - 16), QPointF(588, axisY + 16));
    p.setBrush(QColor(120, 120, 120));
    p.drawRoundedRect(QRectF(492, axisY - 16, 70, 6), 3, 3); // key way
    // Centre line of the shaft.
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashDotLine));
    p.drawLine(40, axisY, 610, axisY);
    p.restore();
}

// A connector socket standing on the body: a square base and a round threaded receptacle.
void socket(QPainter& p, QRectF base, double receptacleWidth, double receptacleHeight)
{
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(base);
    const QRectF r(base.center().x() - receptacleWidth / 2, base.top() - receptacleHeight, receptacleWidth,
                   receptacleHeight);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0.0, QColor(150, 150, 150));
    g.setColorAt(0.4, QColor(245, 245, 245));
    g.setColorAt(1.0, QColor(130, 130, 130));
    p.setBrush(g);
    p.drawRect(r);
    for (double y = r.top() + 4; y < r.bottom() - 2; y += 4) // thread
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(r.left() + 3, r.top() - 3, r.width() - 6, 3));
}

} // namespace

QImage drawServoMotor(QSize size)
{
    QImage img = kit::canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));

    encoderHousing(p);
    finnedBody(p);
    flangeAndShaft(p);
    socket(p, QRectF(176, 92, 44, 14), 26, 26);  // encoder
    socket(p, QRectF(326, 90, 62, 16), 40, 34);  // motor power

    p.setFont(kit::heiFont(17));
    callout(p, {150, 36}, CaptionSide::Left, QString::fromUtf8("编码器接插座"), {{198, 36}, {198, 58}});
    callout(p, {440, 30}, CaptionSide::Right, QString::fromUtf8("电机接插座"), {{357, 30}, {357, 50}});
    callout(p, {92, 352}, CaptionSide::Left, QString::fromUtf8("编码器"), {{108, 352}, {108, 288}});
    callout(p, {340, 360}, CaptionSide::Right, QString::fromUtf8("电机本体"), {{300, 360}, {300, 320}});
    callout(p, {530, 300}, CaptionSide::Right, QString::fromUtf8("电机轴"), {{530, 300}, {530, 230}});
    return img;
}

} // namespace sc
