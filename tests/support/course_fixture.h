// The course as the program starts it (RunningCourse): the title screen first, then the main
// window with its zoom, help and find keys and its remembered placement. What a test stands in
// for (a hand-driven clock, a settings file, a small catalogue) is an option, not a fixture of
// its own.
#pragma once

#include "shell/course_startup.h"
#include "support/test_support.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMainWindow;
class QMdiSubWindow;

namespace sc::test {

class Course {
public:
    struct Options {
        std::vector<WindowDescription> windows = {}; // empty: the course's own
        bool handDrivenClock = false;           // the fixture's clock in place of the toolkit's timers
        // Where the placement and the zoom are kept. None: a file of the fixture's own, so that
        // no test reads or writes the user's; empty: the usual per-user place, as the program.
        std::optional<QString> settingsFile = {};
        bool stayOnTitleScreen = false; // otherwise left with Return, as the learner does
    };

    Course() : Course(Options{}) {}
    explicit Course(Options options);
    Q_DISABLE_COPY_MOVE(Course)

    // Leaves the title screen with Return and waits until the main window takes the keys.
    void enter();

    QMainWindow* mainFrame() const;
    LiveWindow* main() const { return forms.window("MDIForm1"); }
    // The main window's menu item of that name, and choosing it as the learner does.
    QAction* item(std::string_view name) const;
    void choose(std::string_view name) const;
    bool itemEnabled(std::string_view name) const { return main()->menuEnabled(std::string(name)); }
    // A page as its item's handler opens it (also when the item is greyed, unlike choose).
    LiveWindow* open(std::string_view item, std::string_view page) const;
    QMdiSubWindow* frontPage() const;
    QWidget* frameOf(std::string_view window) const;
    // The page windows of that name, to prove that a page never has two.
    int windowsOf(std::string_view page) const;
    // Deletes the windows whose deletion was deferred, as the event loop would.
    static void settle();
    // 退出, then what the event loop would do with it.
    void exit() const;

    ManualClock clock; // ticks only with handDrivenClock

private:
    QTemporaryDir m_settingsDir;
    RunningCourse m_running;

public:
    Forms& forms;
    ZoomKeys& zoomKeys;
};

} // namespace sc::test
