/*
 * Lists the six wiring pictures, each entry pairing a stored path, the 24-bit BMP format and a
 * pixel size with the function in wiring_pictures.h that draws it.
 */
#include "artwork/artwork.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc {

std::vector<Artwork> wiringArtwork()
{
    using namespace wiring;
    return {
        {"frm主回路/Image1.bmp", PictureFormat::Bmp24, {538, 661}, drawMainCircuit},
        {"Frm编码器/Image1.bmp", PictureFormat::Bmp24, {593, 781}, drawEncoderCable},
        {"FrmIF开关量输入/Image1.bmp", PictureFormat::Bmp24, {648, 310}, drawSwitchInput},
        {"FrmIF模拟量输入/Image1.bmp", PictureFormat::Bmp24, {571, 442}, drawAnalogInput},
        {"FrmIF开关量输出/Image1.bmp", PictureFormat::Bmp24, {713, 482}, drawSwitchOutput},
        {"FrmIF数字量输出/Image1.bmp", PictureFormat::Bmp24, {528, 454}, drawPulseOutput},
    };
}

} // namespace sc
