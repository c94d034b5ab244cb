// The embedded pictures the controls show, read by their resource path.
#pragma once

#include <QImage>

#include <string>

namespace sc {

// The decoded picture; a null image for an empty path.
QImage decodePicture(const std::string& resource);

} // namespace sc
