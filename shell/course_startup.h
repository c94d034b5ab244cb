// The course's start-up, as the program does it and as the start-up benchmarks measure it: one
// sequence, so that what is measured is what the learner gets.
#pragma once

#include "model/forms.h"
#include "shell/zoom_keys.h"

#include <QSettings>

#include <memory>

class QApplication;

namespace sc {

// Before the toolkit starts: what the environment could spoil (a session bus that does not
// answer, a scale factor the course cannot show at) is set aside.
void prepareForToolkit();

// Once the toolkit is up, everything before the event loop: the application's icon, menu font,
// the toolkit's Chinese and the help key; every window with its handlers; the remembered
// placement and zoom with their keys; the program ends when the runtime says so. The title
// screen is shown.
class RunningCourse {
    Q_DISABLE_COPY_MOVE(RunningCourse) // the zoom keys and the placement hold on to the windows

public:
    explicit RunningCourse(QApplication& app);
    Forms& forms() const { return *m_forms; }

private:
    std::unique_ptr<Forms> m_forms;
    QSettings m_settings; // where the zoom is kept
    std::unique_ptr<ZoomKeys> m_zoomKeys; // gone before the windows it watches
};

} // namespace sc
