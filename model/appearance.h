// How the description's units, colours and fonts become Qt's: twips to pixels at the logical
// dpi, system colours from the running style's palette, the two stored faces with fallbacks.
#pragma once

#include "model/page_description.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

#include <cmath>

namespace sc {

// px = twips x logical dpi / 1440; 15 twips a pixel at 96 dpi.
inline int twipsToPx(int twips, int dpi = 96) { return int(std::lround(double(twips) * dpi / 1440.0)); }
inline QRect twipsRect(int left, int top, int width, int height, int dpi = 96)
{
    const int x = twipsToPx(left, dpi), y = twipsToPx(top, dpi);
    return {x, y, twipsToPx(left + width, dpi) - x, twipsToPx(top + height, dpi) - y};
}

QColor resolveColour(Colour c, const QPalette& palette);
QFont resolveFont(const Font& f);

// The faces tried for a stored face name, real face first.
QStringList fontFamilies(const char* face);

} // namespace sc
