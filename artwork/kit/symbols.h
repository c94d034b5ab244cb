// The small symbols of the line drawings, drawn with the painter's current pen: arrowheads,
// terminals (open circles) and junctions (filled dots).
#pragma once

#include <QPainter>
#include <QPointF>

namespace sc::kit {

// A filled arrowhead with its tip at `tip`, pointing away from `from`: `length` back along the
// line, `halfWidth` to either side; filled with the painter's brush.
void arrowHead(QPainter& p, QPointF tip, QPointF from, qreal length, qreal halfWidth);
// The same, its sides `spreadDegrees` off the line and `size` long.
void arrowHeadBySpread(QPainter& p, QPointF tip, QPointF from, qreal size, qreal spreadDegrees);

// An open terminal: a white circle outlined with the pen.
void terminal(QPainter& p, QPointF centre, qreal radius);
// A junction: a dot filled in the pen's colour, without outline.
void junction(QPainter& p, QPointF centre, qreal radius);

} // namespace sc::kit
