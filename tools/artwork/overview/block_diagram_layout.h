// Where the labels of the block-diagram page lie over its picture. The picture is stretched to
// 11910 x 7890 twips at Left 360, Top 0, so picture pixel (x, y) shows at twips
// (360 + 15 x, 7890 y / 502); every block is drawn around the label that names it.
#pragma once

#include <QRect>
#include <QRectF>

#include <array>

namespace sc::blockdiagram {

inline constexpr int pictureWidth = 794;
inline constexpr int pictureHeight = 502;
inline constexpr int imageLeft = 360, imageTop = 0, imageWidth = 11910, imageHeight = 7890; // twips

// Label1(index) of the page, in twips as the page stores it.
struct LabelPlace {
    int index;
    int left, top, width, height;
};

inline constexpr std::array<LabelPlace, 24> labelPlaces{{
    {0, 360, 1860, 1815, 375},   {1, 0, 2955, 2055, 375},     {2, 480, 3870, 1335, 375},
    {3, 2280, 2009, 735, 615},   {4, 2280, 3240, 735, 375},   {5, 2280, 4080, 735, 330},
    {6, 3720, 480, 1215, 735},   {7, 3720, 1800, 630, 975},   {8, 4800, 1800, 735, 975},
    {9, 7320, 1440, 2055, 375},  {10, 7920, 2040, 1215, 919}, {11, 10220, 2160, 615, 975},
    {12, 10920, 2385, 975, 269}, {13, 1080, 6240, 1695, 375}, {14, 1080, 7091, 1695, 322},
    {15, 3360, 6480, 735, 495},  {16, 6480, 4680, 1455, 375}, {17, 7560, 5760, 735, 495},
    {18, 9000, 5520, 3015, 375}, {19, 10440, 5160, 1695, 375}, {20, 9120, 6510, 2535, 615},
    {21, 5640, 3438, 975, 495},  {22, 1080, 6661, 1455, 375}, {23, 1080, 7440, 1575, 375},
}};

const LabelPlace& labelPlace(int index);

// A twips rectangle of the page in picture pixels (fractional: labels do not fall on pixel edges).
QRectF twipsToPicture(int left, int top, int width, int height);
QRectF labelArea(int index);

// The picture pixels that a label hides completely.
QRect hiddenPixels(int index);

// The outline of the block under a label: `margin` pixels clear of the label on every side,
// so that the whole outline stays visible around it.
QRect blockAround(int index, int margin);

} // namespace sc::blockdiagram
