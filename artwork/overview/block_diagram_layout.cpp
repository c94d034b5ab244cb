#include "artwork/overview/block_diagram_layout.h"

#include <cmath>

namespace sc::blockdiagram {

QRectF twipsToPicture(const Place& place)
{
    const double sx = double(picturePlace.width) / pictureWidth, sy = double(picturePlace.height) / pictureHeight;
    return QRectF((place.left - picturePlace.left) / sx, (place.top - picturePlace.top) / sy, place.width / sx,
                  place.height / sy);
}

QRectF labelArea(int index)
{
    return twipsToPicture(labelPlace(index));
}

QRect hiddenPixels(int index)
{
    const QRectF a = labelArea(index);
    const int left = std::max(0, int(std::ceil(a.left()))), top = std::max(0, int(std::ceil(a.top())));
    const int right = std::min(pictureWidth, int(std::floor(a.right())));
    const int bottom = std::min(pictureHeight, int(std::floor(a.bottom())));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRect blockAround(int index, int margin)
{
    const QRectF a = labelArea(index);
    // Column c shows twips [360 + 15c, 360 + 15(c + 1)); the first column left of the label that
    // is not hidden is floor(left) - 1, the first one right of it ceil(right).
    return QRect(QPoint(int(std::floor(a.left())) - margin, int(std::floor(a.top())) - margin),
                 QPoint(int(std::ceil(a.right())) + margin - 1, int(std::ceil(a.bottom())) + margin - 1));
}

} // namespace sc::blockdiagram
