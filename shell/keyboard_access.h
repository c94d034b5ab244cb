// What the keyboard does beyond Qt's own handling: the keys that leave the title screen, F10 for
// the menu, and a visible mark on the menu bar while it has the keyboard focus.
#pragma once

#include <string>

class QWidget;
class QMainWindow;

namespace sc {

class Forms;

// Return, Enter, Space and Escape on the window deliver its handler's event, as a click would.
void clickOnKeys(Forms& forms, QWidget* window, const std::string& windowName, const std::string& handler);

// F10 opens the first menu of the menu bar; the item under keyboard focus is highlighted.
void keyboardMenu(QMainWindow* main);

} // namespace sc
