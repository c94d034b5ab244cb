// Our own drawings of every picture the course embeds. Each entry draws one picture in code
// (QPainter) at its stored pixel size; servo-draw-assets writes it into assets/ in its stored form.
#pragma once

#include "../../model/picture_format.h"

#include <QImage>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct Artwork {
    std::string file; // path below assets/, e.g. "frmPR45/Image1_0.bmp"
    PictureFormat format;
    int width;
    int height;
    std::function<QImage()> draw; // returns a width x height image
};

std::vector<Artwork> commonArtwork();    // the close button
std::vector<Artwork> splashArtwork();    // show1
std::vector<Artwork> overviewArtwork();  // menu 概述
std::vector<Artwork> wiringArtwork();    // menu 接线
std::vector<Artwork> parameterArtwork(); // menu 参数讲解

std::vector<Artwork> allArtwork();

// The entry that writes `file`, or nullptr.
const Artwork* findArtwork(const std::vector<Artwork>& all, std::string_view file);

} // namespace sc
