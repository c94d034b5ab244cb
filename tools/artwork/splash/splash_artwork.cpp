/*
 * Returns an empty group, so no splash pictures enter the list.
 */
#include "../artwork.h"

namespace sc {

std::vector<Artwork> splashArtwork()
{
    return {};
}

} // namespace sc
