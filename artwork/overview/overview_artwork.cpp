#include "artwork/artwork.h"
#include "artwork/overview/block_diagram_layout.h"
#include "artwork/overview/overview_pictures.h"

namespace sc {

std::vector<Artwork> overviewArtwork()
{
    return {
        {"FRM伺服驱动器/Image1.bmp", PictureFormat::Bmp24, {455, 503}, drawServoDrive},
        {"FRM伺服电机/Image1.bmp", PictureFormat::Bmp24, {640, 383}, drawServoMotor},
        {"Frm电路概图/Image1.bmp", PictureFormat::Bmp24, {658, 447}, drawCircuitOverview},
        // Its pixels are laid out against the page's labels, so its size is the layout's.
        {"Frm原理框图/Image1.bmp", PictureFormat::Bmp1, blockdiagram::pictureSize, drawBlockDiagram},
    };
}

} // namespace sc
