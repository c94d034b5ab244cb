// 泓曜伺服讲座: starts with the splash screen; takes no command line.
#include "shell/app_icon.h"
#include "shell/course.h"
#include "shell/menu_font.h"
#include "shell/session_bus.h"
#include "shell/toolkit_language.h"

#include <QApplication>

int main(int argc, char** argv)
{
    sc::avoidUnusableSessionBus();
    QApplication app(argc, argv);
    // Between the splash screen's unload and the main window's show no window is visible;
    // the program ends only when the runtime says so (no window left, or Forms::end).
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(sc::courseIcon());
    sc::applyMenuFont();
    sc::installToolkitChinese(app);
    sc::Forms forms(sc::courseWindows());
    sc::bindCourse(forms);
    QObject::connect(&forms, &sc::Forms::programEnded, &app, &QApplication::quit);
    forms.show("show1");
    return app.exec();
}
