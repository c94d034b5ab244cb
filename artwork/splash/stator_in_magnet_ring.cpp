// Animation frame 6: a motor stator, its teeth wound with copper coils, inside a ring of magnet
// segments, on a light blue-grey background.
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace sc::splash {
namespace {

const QPointF centre(140, 103);
constexpr int teeth = 12;
constexpr int magnets = 16;

// Steel lit from the upper left, as a ring turning round the centre.
QConicalGradient steelSheen(const QColor& base)
{
    QConicalGradient g(centre, 135);
    g.setColorAt(0.0, base.lighter(170));
    g.setColorAt(0.25, base);
    g.setColorAt(0.5, base.darker(170));
    g.setColorAt(0.75, base);
    g.setColorAt(1.0, base.lighter(170));
    return g;
}

QPainterPath ring(qreal inner, qreal outer)
{
    QPainterPath path;
    path.addEllipse(centre, outer, outer);
    path.addEllipse(centre, inner, inner);
    return path; // odd-even fill leaves the hole open
}

QPainterPath sector(qreal inner, qreal outer, qreal fromDeg, qreal spanDeg)
{
    QPainterPath path;
    path.arcMoveTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), fromDeg);
    path.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), fromDeg, spanDeg);
    path.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), fromDeg + spanDeg, -spanDeg);
    path.closeSubpath();
    return path;
}

void drawMagnetRing(QPainter& p)
{
    // Steel back ring carrying the magnets.
    p.setPen(QPen(QColor(40, 44, 52), 1.0));
    p.setBrush(steelSheen(QColor(120, 126, 136)));
    p.drawPath(ring(84, 99));
    // Magnet segments: dark, each with its own glint, the poles told apart by a faint tint.
    const qreal span = 360.0 / magnets;
    for (int i = 0; i < magnets; ++i) {
        const qreal from = i * span + 1.2;
        const QColor base = i % 2 ? QColor(62, 64, 72) : QColor(72, 68, 70);
        QRadialGradient g(centre, 88);
        g.setColorAt(0.85, base.lighter(150));
        g.setColorAt(0.93, base);
        g.setColorAt(1.0, base.darker(160));
        p.setPen(QPen(QColor(25, 26, 30), 0.8));
        p.setBrush(g);
        p.drawPath(sector(76, 86, from, span - 2.4));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.drawArc(QRectF(centre.x() - 98, centre.y() - 98, 196, 196), 110 * 16, 60 * 16);
}

void drawToothAndCoil(QPainter& p, qreal angle)
{
    p.save();
    p.translate(centre);
    p.rotate(angle); // local +x runs outwards along the tooth
    // The tooth with its pole shoe, laminated steel.
    QPainterPath tooth;
    tooth.addRect(QRectF(30, -5, 36, 10));
    tooth.addRoundedRect(QRectF(64, -14.5, 6, 29), 1.5, 1.5);
    tooth.setFillRule(Qt::WindingFill);
    QLinearGradient steel(0, -14, 0, 14);
    steel.setColorAt(0.0, QColor(110, 116, 126));
    steel.setColorAt(0.4, QColor(200, 205, 212));
    steel.setColorAt(1.0, QColor(90, 95, 104));
    p.setPen(QPen(QColor(45, 48, 55), 0.8));
    p.setBrush(steel);
    p.drawPath(tooth.simplified());

    // The coil: copper wound round the tooth, wider outwards where there is room.
    QPainterPath coil;
    coil.moveTo(35, -8);
    coil.lineTo(62, -12.5);
    coil.quadTo(64, 0, 62, 12.5);
    coil.lineTo(35, 8);
    coil.quadTo(33, 0, 35, -8);
    QLinearGradient copper(0, -12.5, 0, 12.5);
    copper.setColorAt(0.0, QColor(120, 50, 15));
    copper.setColorAt(0.3, QColor(250, 170, 90));
    copper.setColorAt(0.5, QColor(215, 110, 45));
    copper.setColorAt(1.0, QColor(95, 38, 10));
    p.setPen(QPen(QColor(80, 30, 5), 0.8));
    p.setBrush(copper);
    p.drawPath(coil);
    // The turns of wire across the coil.
    p.setPen(QPen(QColor(110, 45, 10, 150), 0.7));
    for (qreal r = 38; r < 61; r += 2.4) {
        const qreal half = 8 + (r - 35) / 27 * 4.5;
        p.drawLine(QPointF(r, -half + 0.8), QPointF(r, half - 0.8));
    }
    p.restore();
}

void drawStator(QPainter& p)
{
    // Yoke of the stator core.
    p.setPen(QPen(QColor(45, 48, 55), 1.0));
    p.setBrush(steelSheen(QColor(150, 155, 164)));
    p.drawPath(ring(18, 34));
    for (int i = 0; i < teeth; ++i)
        drawToothAndCoil(p, i * 360.0 / teeth + 15);
    // Lamination lines on the yoke.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(70, 75, 85, 110), 0.6));
    for (qreal r = 21; r < 33; r += 3)
        p.drawEllipse(centre, r, r);
    // Bore with the hub showing through.
    QRadialGradient bore(centre + QPointF(-4, -4), 20);
    bore.setColorAt(0.0, QColor(200, 205, 212));
    bore.setColorAt(0.6, QColor(90, 95, 104));
    bore.setColorAt(1.0, QColor(30, 32, 38));
    p.setPen(QPen(QColor(30, 32, 38), 1.0));
    p.setBrush(bore);
    p.drawEllipse(centre, 18, 18);
    p.setBrush(QColor(25, 26, 30));
    p.drawEllipse(centre, 7, 7);
}

} // namespace

QImage drawStatorInMagnetRing(QSize size)
{
    QImage img = canvas(size, QColor(196, 206, 218));
    QPainter p(&img);
    smooth(p);
    QLinearGradient backdrop(0, 0, 280, 210);
    backdrop.setColorAt(0.0, QColor(222, 230, 240));
    backdrop.setColorAt(1.0, QColor(168, 180, 196));
    p.fillRect(img.rect(), backdrop);

    drawFloorShadow(p, QRectF(centre.x() - 108, centre.y() + 74, 230, 36), 90);
    drawMagnetRing(p);
    // The dark space inside the ring, seen between the coils and across the air gap.
    QRadialGradient inside(centre, 76);
    inside.setColorAt(0.0, QColor(20, 22, 26));
    inside.setColorAt(1.0, QColor(55, 60, 70));
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawEllipse(centre, 75.5, 75.5);
    drawStator(p);
    return img;
}

} // namespace sc::splash
