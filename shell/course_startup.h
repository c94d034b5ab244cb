// The course's start-up, as the program does it and as the start-up benchmarks measure it: one
// sequence, so that what is measured is what the learner gets.
#pragma once

#include "model/forms.h"
#include "shell/zoom_keys.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <vector>

class QApplication;

namespace sc {

// Before the toolkit starts: what the environment could spoil (a session bus that does not
// answer, a scale factor the course cannot show at) is set aside.
void prepareForToolkit();

// Once the toolkit is up, everything before the event loop: the menu font, the toolkit's
// Chinese and the help key; every window with its handlers; the remembered placement and zoom
// with their keys; the program ends when the runtime says so. The title screen is shown; the
// application's icon follows its first paint.
class RunningCourse {
    Q_DISABLE_COPY_MOVE(RunningCourse) // the zoom keys and the placement hold on to the windows

public:
    // What a test stands in for the learner's own; the program leaves every field empty, so
    // that the tests run this same start-up rather than one of their own.
    struct Setup {
        std::vector<WindowDescription> windows; // empty: the course's windows
        TickerFactory ticker;                   // empty: the toolkit's timers
        QString settingsFile;                   // empty: the usual per-user place
    };

    explicit RunningCourse(QApplication& app, Setup setup = {});
    Forms& forms() const { return *m_forms; }
    ZoomKeys& zoomKeys() const { return *m_zoomKeys; }

private:
    std::unique_ptr<Forms> m_forms;
    std::unique_ptr<QSettings> m_settings; // where the zoom is kept
    std::unique_ptr<ZoomKeys> m_zoomKeys; // gone before the windows it watches
};

} // namespace sc
