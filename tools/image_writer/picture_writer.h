// Writes drawn artwork into the exact stored forms: BMP (1, 8, 8 RLE8, 24 bit, 40-byte header)
// and GIF89a (one frame, 256-colour global table, no transparency).
#pragma once

#include "model/picture_format.h"

#include <QByteArray>
#include <QImage>

namespace sc {

// Reduces a drawn image to what the form can hold (palette, two colours) and encodes it.
QByteArray encodePicture(const QImage& drawn, PictureFormat format);

// The encoders proper; they take an image already in a matching QImage format
// (Format_Mono / Format_Indexed8 / Format_RGB32).
QByteArray encodeBmp(const QImage& image, PictureFormat format);
QByteArray encodeGif(const QImage& indexed8);

// A 256-entry palette that fits the image (median cut), and the image mapped onto it.
QImage toIndexed8(const QImage& drawn);

} // namespace sc
