// The whole course: every window description, and the handlers that tie them together.
#pragma once

#include "model/forms.h"

#include <vector>

namespace sc {

std::vector<WindowDescription> courseWindows(); // MDIForm1, show1 and the 27 pages
void bindCourse(Forms& forms);                   // menu items, page lifecycle, splash

} // namespace sc
