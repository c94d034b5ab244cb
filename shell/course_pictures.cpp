#include "shell/course_pictures.h"

#include "tools/artwork/artwork.h"

namespace sc {

PictureDrawing coursePictureDrawing()
{
    return [](const std::string& resource, QSize pixels) -> QImage {
        static const std::vector<Artwork> artwork = allArtwork();
        // The embedded pictures sit at ":/assets/" + the path the artwork table writes them to.
        constexpr std::string_view prefix = ":/assets/";
        if (!resource.starts_with(prefix))
            return {};
        const Artwork* art = findArtwork(artwork, std::string_view(resource).substr(prefix.size()));
        return art ? drawArtworkAt(*art, pixels) : QImage();
    };
}

} // namespace sc
