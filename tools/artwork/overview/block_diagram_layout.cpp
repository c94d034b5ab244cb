/*
 * Maps the block-diagram page's labels from twips into picture pixels. A label is looked up by
 * index in the table, its twips box is divided by the picture's stretch, and the result is rounded
 * inward to the pixels it fully hides or outward to a block outline clear of it.
 */
#include "block_diagram_layout.h"

#include <cmath>
#include <stdexcept>

namespace sc::blockdiagram {

const LabelPlace& labelPlace(int index)
{
    for (const auto& place : labelPlaces)
        if (place.index == index)
            return place;
    // An index with no row in the table throws instead of returning a place.
    throw std::out_of_range("no such label on the block diagram");
}

QRectF twipsToPicture(int left, int top, int width, int height)
{
    // sx = 11910 / 794 = 15 twips per column exactly; sy = 7890 / 502 ≈ 15.72 twips per row.
    const double sx = double(imageWidth) / pictureWidth, sy = double(imageHeight) / pictureHeight;
    return QRectF((left - imageLeft) / sx, (top - imageTop) / sy, width / sx, height / sy);
}

QRectF labelArea(int index)
{
    const auto& p = labelPlace(index);
    return twipsToPicture(p.left, p.top, p.width, p.height);
}

QRect hiddenPixels(int index)
{
    const QRectF a = labelArea(index);
    // Near edges round up and far edges round down, so only wholly covered pixels count; label 0
    // (left 360, width 1815) gives columns 0 to 120, and label 1's left of 0 twips maps to -24,
    // clamped to 0.
    const int left = std::max(0, int(std::ceil(a.left()))), top = std::max(0, int(std::ceil(a.top())));
    const int right = std::min(pictureWidth, int(std::floor(a.right())));
    const int bottom = std::min(pictureHeight, int(std::floor(a.bottom())));
    // The two-point QRect is inclusive, so the exclusive right and bottom edges lose one.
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
