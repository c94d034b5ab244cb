// show1: the title screen without title bar, cycling eight pictures in its centre until clicked.
#pragma once

#include "model/page_description.h"

namespace sc {

WindowDescription splashScreen();

} // namespace sc
