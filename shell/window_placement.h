// The main window's size, position and maximized state, kept between runs in the user's settings
// file (the only file the course writes). A missing, unreadable or corrupt file, or a position on
// a screen that is gone, leaves the course starting as it always does: maximized, on screen.
#pragma once

#include <QString>

namespace sc {

class Forms;

// settingsFile: empty for the usual per-user place ($XDG_CONFIG_HOME/servo-course/servo-course.conf).
void rememberMainWindowPlacement(Forms& forms, const QString& settingsFile = QString());

} // namespace sc
