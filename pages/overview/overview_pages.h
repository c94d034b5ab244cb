/*
 * Declares the overview menu's pages as one list, in menu order.
 */
#pragma once

#include "model/page_description.h"

#include <vector>

namespace sc {

std::vector<WindowDescription> overviewPages();

} // namespace sc
