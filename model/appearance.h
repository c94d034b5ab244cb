// How the description's units, colours and fonts become Qt's: twips to pixels at the logical
// dpi, system colours from the running style's palette, the two stored faces with fallbacks.
#pragma once

#include "model/page_description.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include <cmath>

class QWidget;

namespace sc {

// px = twips x logical dpi x zoom / 1440; 15 twips a pixel at 96 dpi and the stored size.
inline int twipsToPx(int twips, int dpi = 96, double zoom = 1.0)
{
    return int(std::lround(double(twips) * dpi * zoom / 1440.0));
}
// Both edges are rounded, not the size: neighbours that touch in twips touch on screen at any zoom.
inline QRect twipsRect(int left, int top, int width, int height, int dpi = 96, double zoom = 1.0)
{
    const int x = twipsToPx(left, dpi, zoom), y = twipsToPx(top, dpi, zoom);
    return {x, y, twipsToPx(left + width, dpi, zoom) - x, twipsToPx(top + height, dpi, zoom) - y};
}

QColor resolveColour(Colour c, const QPalette& palette);
// The font at a page zoom: the same face and weight, the size times the zoom, so that text is
// laid out afresh at the new size.
QFont resolveFont(const Font& f, double zoom = 1.0);

// The zoom a control's page is shown at (1.0 for a window that is never zoomed).
double zoomOf(const QWidget* control);
void setZoomOf(QWidget* client, double zoom);

// The faces tried for a stored face name, real face first.
QStringList fontFamilies(const char* face);

} // namespace sc
