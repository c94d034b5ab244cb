// The embedded pictures the controls show, read by their resource path.
#pragma once

#include "model/picture_format.h"

#include <QImage>

#include <string>

namespace sc {

// The decoded picture; a null image for an empty path. A picture that is missing or does not
// decode throws std::runtime_error naming it: a blank where a picture belongs is a fault.
// It remembers its resource path. Its header is remembered too (see storedPictureInfo).
QImage decodePicture(const std::string& resource);

// What the picture's header says: form and stored size; invalid where it does not read.
// Remembered for the run: the pictures are compressed resources, and reading even their header
// unpacks the whole picture.
PictureInfo storedPictureInfo(const std::string& resource);
// Whether it is known without reading the picture (read or decoded before in this run).
bool storedPictureInfoKnown(const std::string& resource);

// For a control being built: throws std::runtime_error where the picture's header does not read.
// Where the header is not known yet, the picture is decoded now and returned (reading the header
// would unpack it all anyway), so that its first showing unpacks nothing; otherwise a null image.
// A body that does not decode is left to the showing, which reports it, unless `wholePicture`.
QImage checkPictureForBuild(const std::string& resource, bool wholePicture = false);
// For a control built hidden, which may never be shown: only the header is read (throwing as
// above); the picture is decoded when first shown.
void checkPictureHeaderForBuild(const std::string& resource);

// Whether the picture's header reads as one of the stored forms, without decoding the picture.
bool pictureHeaderReads(const std::string& resource);
// The picture's stored size, from its header; invalid where the header does not read.
QSize storedPictureSize(const std::string& resource);

// The resource path a decoded picture came from, kept in the image itself so that it travels
// with a picture assigned from one Image to another.
QString pictureSource(const QImage& picture);

} // namespace sc
