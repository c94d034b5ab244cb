// Screen readers see each control as what it is (static text, picture, check box, option,
// group, push button) with its caption, state and press action.
#pragma once

namespace sc {

void installAccessibility(); // once per process; idempotent

} // namespace sc
