// Our own drawings of every picture the course embeds. Each row names a picture's file, stored
// form and pixel size, and the drawing that fills a canvas of that size (drawn with the shared
// kit in kit/); servo-draw-assets writes it into assets/ in its stored form.
#pragma once

#include "model/picture_format.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct Artwork {
    std::string file; // path below assets/, e.g. "frmPR45/Image1_0.bmp"
    PictureFormat format;
    QSize size;                         // the stored size, in pixels
    std::function<QImage(QSize)> drawAt; // draws on a canvas of the given size

    QImage draw() const { return drawAt(size); }
};

std::vector<Artwork> commonArtwork();    // the close button
std::vector<Artwork> splashArtwork();    // show1
std::vector<Artwork> overviewArtwork();  // menu 概述
std::vector<Artwork> wiringArtwork();    // menu 接线
std::vector<Artwork> parameterArtwork(); // menu 参数讲解

std::vector<Artwork> allArtwork();

// The entry that writes `file`, or nullptr.
const Artwork* findArtwork(const std::vector<Artwork>& all, std::string_view file);

// The picture drawn afresh by the same drawing at exactly `pixels`, for showing it larger than
// its stored size without enlarging the stored bitmap. Safe on any thread.
QImage drawArtworkAt(const Artwork& art, QSize pixels);

} // namespace sc
