// Text set as outlines and fitted into a box, for lettering whose size is given by its box
// rather than by a point size.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace sc::kit {

// The outline of a line of text, scaled (aspect kept) and centred into box.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// Draws `text` so that its inked glyphs fill the pixel box exactly (columns x0..x1, rows y0..y1),
// stretched on each axis as needed.
void textInBox(QPainter& p, const QString& text, const QFont& font, int x0, int y0, int x1, int y1, const QColor& c);

} // namespace sc::kit
