// 泓曜伺服讲座: starts with the splash screen; takes no command line.
#include "course.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    sc::Forms forms(sc::courseWindows());
    sc::bindCourse(forms);
    if (forms.description("show1"))
        forms.show("show1");
    else if (forms.description("MDIForm1"))
        forms.show("MDIForm1");
    QObject::connect(&forms, &sc::Forms::programEnded, &app, &QApplication::quit);
    return app.exec();
}
