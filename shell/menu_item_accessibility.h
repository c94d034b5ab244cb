// A screen reader names a menu item as it names every other control: the caption with each run
// of spaces and each private-use mark read as one space, trimmed. The captions themselves keep
// their padding, which lines up the menu's columns.
#pragma once

namespace sc {

void installMenuItemAccessibility(); // once per process; idempotent

} // namespace sc
