#pragma once

#include <QString>

namespace sc {

// Writes every picture a description embeds, byte for byte, to DIR/<window>/<control>.bmp|.gif.
bool exportPictures(const QString& dir, QString* error);

} // namespace sc
