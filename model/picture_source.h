// The embedded pictures the controls show, read by their resource path.
#pragma once

#include <QImage>

#include <string>

namespace sc {

// The decoded picture; a null image for an empty path. A picture that is missing or does not
// decode throws std::runtime_error naming it: a blank where a picture belongs is a fault.
QImage decodePicture(const std::string& resource);

// Whether the picture's header reads as one of the stored forms, without decoding the picture.
bool pictureHeaderReads(const std::string& resource);

} // namespace sc
