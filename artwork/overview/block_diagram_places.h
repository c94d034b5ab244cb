// Where the block-diagram page puts its picture and its labels Label1(0) to Label1(23), in twips.
// The picture is drawn around them (each block a few pixels clear of the label that names it) and
// the page is built from them, so a label moved here moves its block with it. Kept with the
// picture, which the page sits on.
#pragma once

#include <array>

namespace sc::blockdiagram {

struct Place {
    int left, top, width, height;
};

inline constexpr Place picturePlace{360, 0, 11910, 7890};

// Label1(i) is labelPlaces[i].
inline constexpr std::array<Place, 24> labelPlaces{{
    {360, 1860, 1815, 375},   {0, 2955, 2055, 375},     {480, 3870, 1335, 375},   {2280, 2009, 735, 615},
    {2280, 3240, 735, 375},   {2280, 4080, 735, 330},   {3720, 480, 1215, 735},   {3720, 1800, 630, 975},
    {4800, 1800, 735, 975},   {7320, 1440, 2055, 375},  {7920, 2040, 1215, 919},  {10220, 2160, 615, 975},
    {10920, 2385, 975, 269},  {1080, 6240, 1695, 375},  {1080, 7091, 1695, 322},  {3360, 6480, 735, 495},
    {6480, 4680, 1455, 375},  {7560, 5760, 735, 495},   {9000, 5520, 3015, 375},  {10440, 5160, 1695, 375},
    {9120, 6510, 2535, 615},  {5640, 3438, 975, 495},   {1080, 6661, 1455, 375},  {1080, 7440, 1575, 375},
}};

constexpr const Place& labelPlace(int index)
{
    return labelPlaces.at(index);
}

} // namespace sc::blockdiagram
