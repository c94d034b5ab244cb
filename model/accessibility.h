// Screen readers see each control as what it is (static text, picture, check box, option,
// group, push button) with its caption, state and press action.
#pragma once

class QWidget;

namespace sc {

void installAccessibility(); // once per process; idempotent

// A window's client area: a screen reader's hit test there finds the control drawn on top.
void markControlSurface(QWidget* clientArea);

} // namespace sc
