// Opening and closing of the pages: one window per page, its menu item greyed while it is open.
#pragma once

#include "model/forms.h"

#include <string_view>

namespace sc {

// The item's Click: create if needed, Show maximized in front and active, then disable the item.
void openPage(Forms& forms, std::string_view page);

// The common close steps of every page's Command1_Click: Unload the page (which does nothing
// when it is already being unloaded), then enable the page's menu item again.
void closePage(Forms& forms, std::string_view page);

} // namespace sc
