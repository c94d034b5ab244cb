// F1 in any window of the course (the title screen, the main window, every page) opens a small
// help window: what a learner can do and which keys work (the key table's), in Chinese with English below, and
// the version and licence. The menu bar, the course's table of contents, is left as it is.
#pragma once

#include <QString>

class QWidget;

namespace sc {

class Forms;

void installHelpKey(Forms& forms);

QWidget* showHelpWindow(); // opens it, or brings the open one to the front
QString helpHtml();

} // namespace sc
