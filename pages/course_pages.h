// Every page of the course, group by group in the order of the menu.
#pragma once

#include "model/page_description.h"

#include <vector>

namespace sc {

std::vector<WindowDescription> coursePages();

} // namespace sc
