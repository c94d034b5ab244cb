// The block-diagram picture against the page's places (block_diagram_places.h): the picture is
// stretched to its place, 11910 x 7890 twips at Left 360, Top 0, so picture pixel (x, y) shows at
// twips (360 + 15 x, 7890 y / 502); every block is drawn around the label that names it.
#pragma once

#include "artwork/overview/block_diagram_places.h"

#include <QRect>
#include <QRectF>
#include <QSize>

namespace sc::blockdiagram {

inline constexpr int pictureWidth = 794;
inline constexpr int pictureHeight = 502;
inline const QSize pictureSize{pictureWidth, pictureHeight};

// A twips rectangle of the page in picture pixels (fractional: labels do not fall on pixel edges).
QRectF twipsToPicture(const Place& place);
QRectF labelArea(int index);

// The picture pixels that a label hides completely.
QRect hiddenPixels(int index);

// The outline of the block under a label: `margin` pixels clear of the label on every side,
// so that the whole outline stays visible around it.
QRect blockAround(int index, int margin);

} // namespace sc::blockdiagram
