/*
 * Lists the single overview entry: the block diagram in Bmp1 form at the layout's pixel size.
 */
#include "../artwork.h"
#include "block_diagram_layout.h"
#include "overview_pictures.h"

namespace sc {

std::vector<Artwork> overviewArtwork()
{
    return {
        {"Frm原理框图/Image1.bmp", PictureFormat::Bmp1, blockdiagram::pictureWidth, blockdiagram::pictureHeight,
         drawBlockDiagram},
    };
}

} // namespace sc
