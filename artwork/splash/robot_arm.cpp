// Animation frames 1 to 4: a white articulated robot arm on a dark background, one pose each.
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QLineF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace sc::splash {
namespace {

struct Pose {
    qreal baseX;    // centre of the base, from the left edge
    qreal shoulder; // joint directions in degrees from straight up, clockwise
    qreal elbow;
    qreal wrist;
    qreal gripOpen; // finger gap in pixels
};

// Directions are absolute: each is where that segment points, not a bend relative to the last.
const Pose poses[] = {
    {86, -12, 62, 150, 6},  // 1: raised, forearm out over the table, tool down
    {72, 28, 128, 178, 3},  // 2: bent down to pick from the floor in front
    {140, -40, 18, 100, 7}, // 3: leaning back, forearm raised high, tool level
    {58, 62, 92, 96, 5},    // 4: reaching forward, nearly level
};

QPointF along(QPointF from, qreal degreesFromUp, qreal length)
{
    const qreal a = qDegreesToRadians(degreesFromUp);
    return from + QPointF(std::sin(a) * length, -std::cos(a) * length);
}

// White enamel across a round part: dark at the edges, a hard highlight towards the light.
QLinearGradient enamel(QPointF edgeA, QPointF edgeB)
{
    return kit::across(edgeA, edgeB, kit::whiteEnamel());
}

// A tapered capsule from one joint to the next, shaded as a rounded white casting.
void drawLink(QPainter& p, QPointF from, QPointF to, qreal widthFrom, qreal widthTo)
{
    const QLineF axis(from, to);
    p.save();
    p.translate(from);
    p.rotate(-axis.angle());
    const qreal len = axis.length();
    QPainterPath body;
    body.addPolygon(QPolygonF({QPointF(0, -widthFrom / 2), QPointF(len, -widthTo / 2), QPointF(len, widthTo / 2),
                               QPointF(0, widthFrom / 2)}));
    body.closeSubpath();
    QPainterPath ends;
    ends.addEllipse(QPointF(0, 0), widthFrom / 2, widthFrom / 2);
    ends.addEllipse(QPointF(len, 0), widthTo / 2, widthTo / 2);
    body = body.united(ends);
    const qreal w = std::max(widthFrom, widthTo) / 2;
    p.setPen(QPen(QColor(55, 58, 66), 0.8));
    p.setBrush(enamel(QPointF(0, -w), QPointF(0, w)));
    p.drawPath(body);
    // A recessed seam along the casting.
    p.setPen(QPen(QColor(120, 124, 132, 160), 0.8));
    p.drawLine(QPointF(widthFrom * 0.6, widthFrom * 0.18), QPointF(len - widthTo * 0.6, widthTo * 0.18));
    p.restore();
}

void drawJointCap(QPainter& p, QPointF c, qreal r)
{
    QRadialGradient g(c + QPointF(-0.35 * r, -0.4 * r), 1.4 * r);
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(0.5, QColor(225, 227, 232));
    g.setColorAt(1.0, QColor(110, 113, 120));
    p.setPen(QPen(QColor(55, 58, 66), 0.8));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(140, 144, 152), 0.9));
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 74, 82));
    p.drawEllipse(c, r * 0.22, r * 0.22);
}

// An upright cylinder seen slightly from above: side shading and a lit top ellipse.
void drawCylinder(QPainter& p, qreal cx, qreal top, qreal bottom, qreal radius)
{
    const qreal ry = radius * 0.22;
    QPainterPath side;
    side.addRect(QRectF(cx - radius, top, 2 * radius, bottom - top));
    QPainterPath foot;
    foot.addEllipse(QPointF(cx, bottom), radius, ry);
    side = side.united(foot);
    p.setPen(QPen(QColor(55, 58, 66), 0.8));
    p.setBrush(enamel(QPointF(cx - radius, 0), QPointF(cx + radius, 0)));
    p.drawPath(side);
    QLinearGradient lid(cx - radius, top - ry, cx + radius, top + ry);
    lid.setColorAt(0.0, QColor(255, 255, 255));
    lid.setColorAt(1.0, QColor(190, 193, 200));
    p.setBrush(lid);
    p.drawEllipse(QPointF(cx, top), radius, ry);
}

void drawGripper(QPainter& p, QPointF wrist, qreal direction, qreal gap)
{
    p.save();
    p.translate(wrist);
    p.rotate(direction - 90); // local +x now runs along the tool
    p.setPen(QPen(QColor(55, 58, 66), 0.7));
    QLinearGradient steel(0, -7, 0, 7);
    steel.setColorAt(0.0, QColor(110, 115, 125));
    steel.setColorAt(0.3, QColor(235, 238, 242));
    steel.setColorAt(1.0, QColor(80, 84, 92));
    p.setBrush(steel);
    p.drawRect(QRectF(4, -5, 9, 10));   // tool flange
    p.drawRect(QRectF(13, -7, 4, 14));  // finger carriage
    QLinearGradient finger(17, 0, 28, 0);
    finger.setColorAt(0.0, QColor(170, 175, 185));
    finger.setColorAt(1.0, QColor(95, 100, 110));
    p.setBrush(finger);
    p.drawRect(QRectF(17, -gap / 2 - 3.5, 11, 3.5)); // fingers
    p.drawRect(QRectF(17, gap / 2, 11, 3.5));
    p.restore();
}

} // namespace

QImage drawRobotArm(QSize size, int pose)
{
    const Pose& s = poses[std::clamp(pose, 1, 4) - 1];
    const qreal width = size.width(), height = size.height();
    QImage img = canvas(size, Qt::black);
    QPainter p(&img);
    smooth(p);

    // Studio backdrop: a spot of light behind the arm falling off to black, and a floor.
    const qreal floorY = height - 16;
    QRadialGradient backdrop(QPointF(width * 0.5, height * 0.42), width * 0.7);
    backdrop.setColorAt(0.0, QColor(62, 70, 88));
    backdrop.setColorAt(0.6, QColor(26, 29, 38));
    backdrop.setColorAt(1.0, QColor(6, 7, 10));
    p.fillRect(img.rect(), backdrop);
    QLinearGradient floor(0, floorY - 10, 0, height);
    floor.setColorAt(0.0, QColor(30, 33, 42));
    floor.setColorAt(1.0, QColor(12, 13, 18));
    p.fillRect(QRectF(0, floorY - 10, width, height - floorY + 10), floor);
    p.setPen(QPen(QColor(70, 76, 92), 1.0));
    p.drawLine(QPointF(0, floorY - 10), QPointF(width, floorY - 10));

    const qreal bx = s.baseX;
    drawFloorShadow(p, QRectF(bx - 46, floorY - 8, 92, 18), 220);

    // Base: a wide foot, the turning waist on it, then the shoulder housing.
    drawCylinder(p, bx, floorY - 8, floorY, 30);
    drawCylinder(p, bx, floorY - 36, floorY - 10, 20);
    const QPointF shoulder(bx, floorY - 52);
    p.setPen(QPen(QColor(55, 58, 66), 0.8));
    QPainterPath housing;
    housing.addRoundedRect(QRectF(bx - 19, floorY - 66, 38, 34), 8, 8);
    p.setBrush(enamel(QPointF(bx - 19, 0), QPointF(bx + 19, 0)));
    p.drawPath(housing);
    // A blue band round the waist.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 70, 180));
    p.drawRect(QRectF(bx - 20, floorY - 26, 40, 4));

    const qreal upper = height * 0.32, fore = height * 0.29;
    const QPointF elbow = along(shoulder, s.shoulder, upper);
    const QPointF wrist = along(elbow, s.elbow, fore);

    // The cable loop from the housing into the upper arm.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 22, 28), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath cable;
    const QPointF cableStart(bx + 17, floorY - 44);
    const QPointF cableEnd = along(shoulder, s.shoulder, upper * 0.45);
    cable.moveTo(cableStart);
    cable.cubicTo(cableStart + QPointF(14, -4), cableEnd + QPointF(16, 6), cableEnd);
    p.drawPath(cable);

    drawLink(p, shoulder, elbow, 24, 18);
    drawJointCap(p, shoulder, 13);
    // The forearm starts behind the elbow, where its drive motor sits as a counterweight.
    drawLink(p, along(elbow, s.elbow, -13), wrist, 19, 12);
    drawJointCap(p, elbow, 10);
    drawGripper(p, wrist, s.wrist, s.gripOpen);
    drawJointCap(p, wrist, 6.5);

    return img;
}

} // namespace sc::splash
