// Pixel-exact drawing for the card diagrams: their descriptions give every level, edge and
// text box in pixels, so traces are filled rectangles rather than stroked (and smeared) paths.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

namespace sc::cardart {

inline const QColor ink(0, 0, 0);
inline const QColor navy(0, 0, 128);

// A white canvas of the stored size.
QImage whiteCanvas(int width, int height);

// Rows y0..y1 over columns x0..x1, all inclusive.
void fillPixels(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c);

// A straight two-pixel trace between two points given in pixel-edge coordinates.
void slantedTrace(QPainter& p, QPointF from, QPointF to, const QColor& c);

// A one-pixel dashed vertical line at column x over rows y0..y1.
void dashedColumn(QPainter& p, int x, int y0, int y1, const QColor& c);

// A one-pixel horizontal arrow along row y from column `tail` to column `tip`, head at the tip.
void arrow(QPainter& p, int tail, int tip, int y, const QColor& c);

// Draws `text` so that its inked glyphs fill the pixel box exactly (columns x0..x1, rows y0..y1).
void textInBox(QPainter& p, const QString& text, const QFont& font, int x0, int y0, int x1, int y1, const QColor& c);

} // namespace sc::cardart
