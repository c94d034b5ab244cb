/*
 * Joins the five groups' entries into one list in the order shown, moving each entry out of its
 * group's vector.
 */
#include "artwork.h"

namespace sc {

std::vector<Artwork> allArtwork()
{
    std::vector<Artwork> all;
    for (auto group : {commonArtwork, splashArtwork, overviewArtwork, wiringArtwork, parameterArtwork})
        for (auto& a : group())
            all.push_back(std::move(a));
    return all;
}

} // namespace sc
