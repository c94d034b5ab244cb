/*
 * Returns an empty group, so no parameter pictures enter the list.
 */
#include "../artwork.h"

namespace sc {

std::vector<Artwork> parameterArtwork()
{
    return {};
}

} // namespace sc
