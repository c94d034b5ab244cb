// 泓曜伺服讲座: starts with the splash screen.
#include "shell/app_icon.h"
#include "shell/command_line.h"
#include "shell/course.h"
#include "shell/help_window.h"
#include "shell/menu_font.h"
#include "shell/session_bus.h"
#include "shell/startup_environment.h"
#include "shell/toolkit_language.h"
#include "shell/window_placement.h"
#include "shell/zoom_keys.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char** argv)
{
    if (const auto status = sc::answerCommandLine(argc, argv))
        return *status; // --help, --version, or a command line that is refused
    sc::avoidUnusableSessionBus();
    sc::ignoreUnusableScaleFactor();
    sc::DisplayOpening opening;
    QApplication app(argc, argv);
    opening.done();
    // Between the splash screen's unload and the main window's show no window is visible;
    // the program ends only when the runtime says so (no window left, or Forms::end).
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(sc::courseIcon());
    sc::applyMenuFont();
    sc::installToolkitChinese(app);
    sc::installHelpKey(app);
    sc::Forms forms(sc::courseWindows());
    sc::bindCourse(forms);
    sc::rememberMainWindowPlacement(forms);
    QSettings settings;
    sc::ZoomKeys zoomKeys(forms, settings);
    QObject::connect(&forms, &sc::Forms::programEnded, &app, &QApplication::quit);
    forms.show("show1");
    return app.exec();
}
