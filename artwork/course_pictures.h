// The course's pictures drawn at any size from the same drawings that made the stored ones,
// for pages shown larger than their stored size.
#pragma once

#include "model/sharp_pictures.h"

namespace sc {

PictureDrawing coursePictureDrawing();

} // namespace sc
