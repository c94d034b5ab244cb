// Pixel-exact drawing for the diagrams whose every stroke must survive as drawn (two-colour
// pictures, diagrams described to the pixel): lines are filled pixel rectangles, not stroked paths.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRect>

namespace sc::kit {

// Rows y0..y1 over columns x0..x1, all inclusive, in either order.
void fillPixels(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c);

// One-pixel lines along a row or a column, ends inclusive.
void hline(QPainter& p, int x0, int x1, int y, const QColor& c);
void vline(QPainter& p, int x, int y0, int y1, const QColor& c);
void frame(QPainter& p, const QRect& r, const QColor& c);

// One-pixel dashed lines: `dash` pixels drawn, `gap` left out, from the lower end on.
void dashedRow(QPainter& p, int x0, int x1, int y, const QColor& c, int dash, int gap);
void dashedColumn(QPainter& p, int x, int y0, int y1, const QColor& c, int dash, int gap);

// A one-pixel horizontal arrow along row y from column `tail` to column `tip`, with a solid head
// six pixels long that widens by one pixel every second column back from the tip.
void pixelArrow(QPainter& p, int tail, int tip, int y, const QColor& c);

// A straight two-pixel trace between two points given in pixel-edge coordinates (antialiased:
// a slope cannot be pixel-exact).
void slantedTrace(QPainter& p, QPointF from, QPointF to, const QColor& c);

} // namespace sc::kit
