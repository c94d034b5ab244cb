// F1 in any window of the course (the title screen, the main window, every page) opens a small
// help window: what a learner can do and which keys work, in Chinese with English below, and
// the version and licence. The menu bar, the course's table of contents, is left as it is.
#pragma once

#include <QString>

class QApplication;
class QWidget;

namespace sc {

void installHelpKey(QApplication& app);

QWidget* showHelpWindow(); // opens it, or brings the open one to the front
QString helpHtml();

} // namespace sc
