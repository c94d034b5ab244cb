// The pictures of the parameter cards: the two pulse diagrams of frmPR45 and the timing diagram of frmPR58_59.
#include "artwork/artwork.h"
#include "artwork/parameter/parameter_diagrams.h"

namespace sc {

std::vector<Artwork> parameterArtwork()
{
    return {
        {"frmPR45/Image1_0.bmp", PictureFormat::Bmp24, {271, 140}, [](QSize s) { return cardart::pulseDiagram(s, false); }},
        {"frmPR45/Image1_1.bmp", PictureFormat::Bmp24, {271, 140}, [](QSize s) { return cardart::pulseDiagram(s, true); }},
        {"frmPR58_59/Image1.bmp", PictureFormat::Bmp24, {445, 245}, cardart::rampDiagram},
    };
}

} // namespace sc
