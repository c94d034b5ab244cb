// A handler is bound by name ("Command1_Click", "Form_Load", "PR02_Click"); a misspelt name would
// bind nothing and nothing would notice. These checks make it an error when the window is built.
#pragma once

#include "model/page_description.h"

#include <string>
#include <string_view>
#include <vector>

namespace sc {

// Throws std::invalid_argument naming the window, the control and the event when the window
// has no such control (or menu item), or the control raises no such event.
void checkHandlerName(const WindowDescription& window, std::string_view handler);
void checkHandlerNames(const WindowDescription& window, const std::vector<std::string>& handlers);

} // namespace sc
