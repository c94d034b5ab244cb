// MDIForm1: the frame of the course, whose menu tree is its table of contents.
#pragma once

#include "model/page_description.h"

namespace sc {

WindowDescription mainWindow();

} // namespace sc
