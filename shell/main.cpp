// 泓曜伺服讲座: starts with the splash screen.
#include "shell/command_line.h"
#include "shell/course_startup.h"
#include "shell/end_deadline.h"
#include "shell/startup_environment.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (const auto status = sc::answerCommandLine(argc, argv))
        return *status; // --help, --version, or a command line that is refused
    sc::prepareForToolkit();
    sc::DisplayOpening opening("servo-course");
    sc::EndDeadline deadline; // outlives the toolkit: its end is bounded too
    QApplication app(argc, argv);
    opening.done();
    const sc::RunningCourse course(app);
    // The bound runs from 退出 (or the window manager's close): the pages' closings and the
    // settings save that follow are within it.
    QObject::connect(&course.forms(), &sc::Forms::programEnding, [&deadline] { deadline.start(); });
    QObject::connect(&course.forms(), &sc::Forms::programEnded, [&deadline] { deadline.start(); });
    const int status = app.exec();
    deadline.start(); // also where the event loop ended otherwise
    return status;
}
