// Ctrl+F in the main window opens the find window: a field, and the places found as the learner
// types (page, where on it, the line with the match marked). Return or a double click opens the
// page at that place; Escape closes. The menu bar, the course's table of contents, is left as it is.
#pragma once

class QWidget;

namespace sc {

class Forms;

void installFindKey(Forms& forms);

QWidget* showFindWindow(Forms& forms); // opens it, or brings it back with the last query

} // namespace sc
