/*
 * Lists each splash picture with its stored path, its format and its pixel size, paired with the
 * function that draws it; the robot-arm frames fix their pose inside a lambda, so every entry's
 * drawing function takes just a size.
 */
#include "artwork/artwork.h"
#include "artwork/splash/splash_pictures.h"

namespace sc {

std::vector<Artwork> splashArtwork()
{
    using namespace splash;
    // These aliases only shorten the table rows below.
    const auto Bmp8 = PictureFormat::Bmp8;
    const auto Bmp8Rle = PictureFormat::Bmp8Rle;
    return {
        {"show1/Image1.bmp", Bmp8, {640, 453}, drawTitlePicture},
        // Also Imgmain's first picture: the window refers to this same file for it.
        {"show1/Image2_0.bmp", Bmp8, {230, 164}, drawStartCard},
        {"show1/Image2_1.bmp", Bmp8, {243, 184}, [](QSize s) { return drawRobotArm(s, 1); }},
        {"show1/Image2_2.bmp", Bmp8, {244, 184}, [](QSize s) { return drawRobotArm(s, 2); }},
        {"show1/Image2_3.bmp", Bmp8, {243, 182}, [](QSize s) { return drawRobotArm(s, 3); }},
        {"show1/Image2_4.bmp", Bmp8, {242, 183}, [](QSize s) { return drawRobotArm(s, 4); }},
        {"show1/Image2_5.bmp", Bmp8Rle, {640, 480}, drawCatalogueCard},
        {"show1/Image2_6.bmp", Bmp8Rle, {280, 210}, drawStatorInMagnetRing},
        {"show1/Image2_7.bmp", Bmp8Rle, {280, 210}, drawDriveAndMotor},
    };
}

} // namespace sc
