/*
 * Draws arrowheads as filled triangles, open terminals and junction dots, all outlined or coloured
 * by the painter's current pen.
 */
#include "artwork/kit/symbols.h"

#include <QLineF>
#include <QPolygonF>

namespace sc::kit {

void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal length, qreal halfWidth)
{
    const QLineF back(tip, from);
    const QPointF along = back.unitVector().p2() - tip;
    const QPointF across(-along.y(), along.x());
    // Tip (10, 0) from (0, 0) with length 7 and half width 3 gives base (3, 0) and corners (3, -3)
    // and (3, 3).
    const QPointF base = tip + along * length;
    p.drawPolygon(QPolygonF({tip, base + across * halfWidth, base - across * halfWidth}));
}

void arrowHeadBySpread(QPainter& p, QPointF tip, QPointF from, qreal size, qreal spreadDegrees)
{
    const QLineF back(tip, from);
    // Qt angles count counter-clockwise in degrees; each side starts at the tip, turned
    // spreadDegrees either way from the line back towards from.
    const QLineF side1 = QLineF::fromPolar(size, back.angle() + spreadDegrees);
    const QLineF side2 = QLineF::fromPolar(size, back.angle() - spreadDegrees);
    p.drawPolygon(QPolygonF({tip, tip + side1.p2(), tip + side2.p2()}));
}

void terminal(QPainter& p, QPointF centre, qreal radius)
{
    p.save();
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void junction(QPainter& p, QPointF centre, qreal radius)
{
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

} // namespace sc::kit
