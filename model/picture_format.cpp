/*
 * Names the five picture forms and tells them apart from a file's leading bytes: a BMP of the
 * accepted depth and compression pairs, or a file beginning GIF89a, with its stored width and
 * height.
 */
#include "model/picture_format.h"

#include <QtEndian>

namespace sc {

const char* formatName(PictureFormat f)
{
    switch (f) {
    case PictureFormat::Bmp1: return "bmp1";
    case PictureFormat::Bmp8: return "bmp8";
    case PictureFormat::Bmp8Rle: return "bmp8-rle";
    case PictureFormat::Bmp24: return "bmp24";
    case PictureFormat::Gif: return "gif";
    }
    return "?";
}

PictureInfo readPictureInfo(const QByteArray& file)
{
    PictureInfo info;
    const auto* p = reinterpret_cast<const uchar*>(file.constData());
    // The size check guards every fixed-offset read below; a file too short or of neither shape
    // returns the default, invalid info.
    if (file.size() >= 54 && file.startsWith("BM") && qFromLittleEndian<quint32>(p + 14) == 40) {
        const auto bits = qFromLittleEndian<quint16>(p + 28);
        const auto compression = qFromLittleEndian<quint32>(p + 30);
        info.width = qFromLittleEndian<qint32>(p + 18);
        // The stored height may be negative, so qAbs gives a positive size either way.
        info.height = qAbs(qFromLittleEndian<qint32>(p + 22));
        info.valid = true;
        // Any other pair of depth and compression leaves valid false, though width and height are
        // already filled in.
        if (bits == 1 && compression == 0)
            info.format = PictureFormat::Bmp1;
        else if (bits == 8 && compression == 0)
            info.format = PictureFormat::Bmp8;
        else if (bits == 8 && compression == 1)
            info.format = PictureFormat::Bmp8Rle;
        else if (bits == 24 && compression == 0)
            info.format = PictureFormat::Bmp24;
        else
            info.valid = false;
    } else if (file.size() >= 13 && file.startsWith("GIF89a")) {
        info.format = PictureFormat::Gif;
        info.width = qFromLittleEndian<quint16>(p + 6);
        info.height = qFromLittleEndian<quint16>(p + 8);
        info.valid = true;
    }
    return info;
}

} // namespace sc
