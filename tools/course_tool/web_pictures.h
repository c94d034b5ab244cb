// The site's pictures as PNG files, as small as they can be.
#pragma once

#include <QByteArray>
#include <QImage>

namespace sc {

// Without losing a pixel: no alpha channel where every pixel is opaque, a palette where no more
// than 256 colours occur, the strongest compression.
QByteArray losslessPng(const QImage& picture);

// The same PNG with its image data deflated again as tightly as libdeflate can: the same pixels,
// the same chunks. Anything that is not a well-formed PNG comes back as it was.
QByteArray deflatedAgain(const QByteArray& png);

// libimagequant's measure of how close a palette keeps a picture, 0 to 100: it aims for the target
// and gives up below the minimum.
struct PaletteQuality {
    int minimum;
    int target;
};

// Reduced to a palette of 256 colours where that keeps the picture's look (which makes a drawn
// picture about a third of its size); lossless where a palette would not keep it.
QByteArray palettePng(const QImage& picture, PaletteQuality quality);

// The qualities the site uses: the stored size is the one the course is made for; the drawings at
// twice the size are seen at half a CSS pixel a pixel, where a coarser palette does not show.
inline constexpr PaletteQuality storedSizeQuality{85, 95};
inline constexpr PaletteQuality doubleSizeQuality{55, 80};

} // namespace sc
