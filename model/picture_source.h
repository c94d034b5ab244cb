// The embedded pictures the controls show, read by their resource path.
#pragma once

#include <QImage>

#include <string>

namespace sc {

// The decoded picture; a null image for an empty path. A picture that is missing or does not
// decode throws std::runtime_error naming it: a blank where a picture belongs is a fault.
// It remembers its resource path.
QImage decodePicture(const std::string& resource);

// Whether the picture's header reads as one of the stored forms, without decoding the picture.
bool pictureHeaderReads(const std::string& resource);
// The picture's stored size, from its header; invalid where the header does not read.
QSize storedPictureSize(const std::string& resource);

// The resource path a decoded picture came from, kept in the image itself so that it travels
// with a picture assigned from one Image to another.
QString pictureSource(const QImage& picture);

} // namespace sc
