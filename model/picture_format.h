// The five stored picture forms, and reading a form back from an embedded file's header.
#pragma once

#include <QByteArray>

namespace sc {

enum class PictureFormat { Bmp1, Bmp8, Bmp8Rle, Bmp24, Gif };

struct PictureInfo {
    bool valid = false;
    PictureFormat format = PictureFormat::Bmp24;
    int width = 0;
    int height = 0;
};

const char* formatName(PictureFormat); // "bmp1", "bmp8", "bmp8-rle", "bmp24", "gif"
PictureInfo readPictureInfo(const QByteArray& file);

} // namespace sc
