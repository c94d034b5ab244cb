/*
 * Gives the artwork list for wiring, here an empty vector.
 */
#include "../artwork.h"

namespace sc {

std::vector<Artwork> wiringArtwork()
{
    return {};
}

} // namespace sc
