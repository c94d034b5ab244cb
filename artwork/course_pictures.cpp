/*
 * Returns a callback that redraws a stored course picture, named by its resource path, at any
 * pixel size.
 */
#include "artwork/course_pictures.h"

#include "artwork/artwork.h"
#include "artwork/embedded_pictures.h"

namespace sc {

PictureDrawing coursePictureDrawing()
{
    return [](const std::string& resource, QSize pixels) -> QImage {
        static const std::vector<Artwork> artwork = allArtwork();
        if (!resource.starts_with(storedPicturePrefix))
            return {};
        // ":/assets/common/close_button.gif" looks up "common/close_button.gif"; a missing row or
        // a path without the prefix gives a null image.
        const Artwork* art = findArtwork(artwork, std::string_view(resource).substr(storedPicturePrefix.size()));
        return art ? drawArtworkAt(*art, pixels) : QImage();
    };
}

} // namespace sc
