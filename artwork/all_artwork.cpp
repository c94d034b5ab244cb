/*
 * Gathers every group's artwork rows into one list, in group order, and finds a row by its file
 * path with a linear search.
 */
#include "artwork/artwork.h"

namespace sc {

std::vector<Artwork> allArtwork()
{
    std::vector<Artwork> all;
    for (auto group : {commonArtwork, splashArtwork, overviewArtwork, wiringArtwork, parameterArtwork})
        for (auto& a : group())
            all.push_back(std::move(a));
    return all;
}

const Artwork* findArtwork(const std::vector<Artwork>& all, std::string_view file)
{
    for (const auto& a : all)
        if (a.file == file)
            return &a;
    return nullptr;
}

} // namespace sc
