// 泓曜伺服讲座: starts with the splash screen; takes no command line.
#include "course.h"
#include "menu_font.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Between the splash screen's unload and the main window's show no window is visible;
    // the program ends only through Forms::end (main window gone, or the splash surface clicked).
    app.setQuitOnLastWindowClosed(false);
    sc::applyMenuFont();
    sc::Forms forms(sc::courseWindows());
    sc::bindCourse(forms);
    QObject::connect(&forms, &sc::Forms::programEnded, &app, &QApplication::quit);
    forms.show("show1");
    return app.exec();
}
