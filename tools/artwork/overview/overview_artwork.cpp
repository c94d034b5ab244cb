#include "../artwork.h"

namespace sc {

std::vector<Artwork> overviewArtwork()
{
    return {};
}

} // namespace sc
