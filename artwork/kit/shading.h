// Shading of solid parts: light falling across round parts, polished balls, floor shadows.
#pragma once

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace sc::kit {

// Light falling across a round part (a cylinder seen from the side, a casting) from edge a to
// edge b; the finish says how bright each point of the way across is.
QLinearGradient across(QPointF a, QPointF b, const QGradientStops& finish);
QLinearGradient across(qreal top, qreal bottom, const QGradientStops& finish); // a part lying level

// Finishes for `across`.
QGradientStops turnedMetal(int light = 250, int dark = 175); // grey, brightest a third of the way
QGradientStops paintedMetal(const QColor& c);                 // a hard highlight near the lit edge
QGradientStops whiteEnamel();

// A polished ball lit from the upper left (bronze balls, screw heads).
void drawShadedBall(QPainter& p, QPointF centre, qreal radius, const QColor& base);
// A soft elliptical floor shadow.
void drawFloorShadow(QPainter& p, const QRectF& ellipse, int alpha);

} // namespace sc::kit
