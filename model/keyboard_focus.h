// The focus mark of a control: the classic faint dotted frame always, and a clear highlight ring
// while the user works with the keyboard (from a key press until the next mouse press).
#pragma once

#include <QRect>

class QPainter;
class QWidget;

namespace sc {

// Starts watching the input once per application; focusable controls call it when built.
void watchKeyboardUse();
bool keyboardInUse();

// Draws the mark of a focused control around area (inside the widget); nothing when unfocused.
void drawFocusMark(QPainter& p, const QWidget* control, const QRect& area);

} // namespace sc
