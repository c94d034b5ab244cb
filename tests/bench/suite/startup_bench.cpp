/*
 * Measures start-up in fresh child processes. The parent reads the monotonic clock and starts a
 * child with that reading. The child prints the time from that reading to its painted title
 * screen, and from a simulated click to its painted main window, each with the process CPU time
 * spent. Each round runs, in rotating order, the course child, a floor child built from a QLabel
 * and a BareHost, and a separate bare title program, and runStartupBench turns their medians into
 * ratios.
 */
#include "startup_bench.h"

#include "children.h"
#include "bare_host.h"
#include "stats.h"

#include "shell/course_startup.h"
#include "shell/main_window.h"
#include "shell/menu_font.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QTest>

#include <array>
#include <cstdio>
#include <functional>
#include <optional>

namespace bench {

void clickTitlePicture(sc::Forms& forms)
{
    QWidget* title = forms.window("show1")->control("Image1");
    // The click lands at (10, 10) in the picture's own coordinates, with no keyboard modifiers.
    QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(10, 10));
}

namespace {

// How long a learner looks at the title screen before the click; the program may use it.
constexpr int lookingMs = 1500;

void print(const char* key, double value)
{
    // Flushed at once so that the parent receives each line over its pipe.
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// What both children measure, the same way: exec to the painted title screen, then, after a look
// at it, the click to the painted main window (`click` returns what to wait for), with the
// process's processor time of each.
int measureStartup(qint64 execNs, QWidget* title, const std::function<QWidget*()>& click)
{
    if (!waitPainted(title))
        return 1;
    // The parent's reading is subtracted from now, so process creation and loading count: a
    // difference of 412,000,000 ns prints as 412.000 ms.
    print("splash", double(monotonicNs() - execNs) / 1e6);
    print("splashCpu", processCpuMs());
    // The look falls outside both spans, because the click's timer and CPU reading start only
    // after it.
    QTest::qWait(lookingMs);
    QElapsedTimer clicked;
    clicked.start();
    const double cpu = processCpuMs();
    QWidget* main = click();
    // A missing or never-painted main window exits with 1, which the parent sees as a failed run.
    if (!main || !waitPainted(main))
        return 1;
    print("main", msSince(clicked));
    print("mainCpu", processCpuMs() - cpu);
    return 0;
}

} // namespace

int childCourseStartup(int argc, char** argv, qint64 execNs)
{
    sc::prepareForToolkit();
    QApplication app(argc, argv);
    const sc::RunningCourse course(app);
    sc::Forms& forms = course.forms();
    return measureStartup(execNs, forms.window("show1")->frame(), [&]() -> QWidget* {
        clickTitlePicture(forms);
        // Having no MDI area after the click counts as a failure.
        return forms.mdiArea() ? forms.mdiArea()->viewport() : nullptr;
    });
}

int childFloorStartup(int argc, char** argv, qint64 execNs)
{
    QApplication app(argc, argv);
    QLabel title;
    title.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The floor's title shows the same bitmap resource, scaled over a maximized frameless window.
    title.setPixmap(QPixmap(QStringLiteral(":/assets/show1/Image1.bmp")));
    title.setScaledContents(true);
    title.showMaximized();
    // The host is held in an optional so the main window is built only inside the click, within
    // the timed span.
    std::optional<BareHost> host;
    return measureStartup(execNs, &title, [&]() -> QWidget* {
        title.hide();
        sc::applyMenuFont();
        host.emplace(sc::mainWindow());
        host->showMaximized();
        return host->area()->viewport();
    });
}

StartupFigures runStartupBench(int rounds, QTextStream& out)
{
    std::array<std::vector<double>, 3> splash, main, splashCpu, mainCpu;
    // The title screen's floor is a program of its own (the in-suite floor carries the suite's
    // libraries and data); the main window's floor is the bare main window within the suite.
    const QString bare = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_bare_title");
    // Index 2 is a program path rather than a role, so it runs through runProgram.
    const std::array<QString, 3> roles{QStringLiteral("startup-course"), QStringLiteral("startup-floor"), bare};
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < roles.size(); ++k) {
            const size_t way = (k + size_t(round)) % roles.size();
            // The clock is read just before each start, and main accepts a start-up role only with
            // this one extra argument.
            const QStringList args{QString::number(monotonicNs())};
            const auto values = way == 2 ? runProgram(bare, args) : runChild(roles[way], args);
            // The bare title program reports only splash figures, so its run counts as complete
            // without "main".
            if (way == 2 && values.contains(QStringLiteral("splash"))) {
                splash[way].push_back(values.value(QStringLiteral("splash")));
                splashCpu[way].push_back(values.value(QStringLiteral("splashCpu")));
                continue;
            }
            // A course or floor child without "main" failed somewhere, and that run is left out of
            // every list.
            if (!values.contains(QStringLiteral("main"))) {
                ++failures;
                continue;
            }
            splash[way].push_back(values.value(QStringLiteral("splash")));
            main[way].push_back(values.value(QStringLiteral("main")));
            splashCpu[way].push_back(values.value(QStringLiteral("splashCpu")));
            mainCpu[way].push_back(values.value(QStringLiteral("mainCpu")));
        }
    }
    const Summary cs = summarise(splash[0]), fs = summarise(splash[2]), cm = summarise(main[0]), fm = summarise(main[1]);
    const Summary csc = summarise(splashCpu[0]), fsc = summarise(splashCpu[2]);
    // The floor child's splash is the same picture shown from within this suite, and it is printed
    // only for comparison.
    const Summary is = summarise(splash[1]);
    const Summary cmc = summarise(mainCpu[0]), fmc = summarise(mainCpu[1]);
    // The only figure returned is the splash ratio, course over the bare program.
    StartupFigures figures{cs.median / fs.median};
    out << Qt::endl << "Start-up, ms, median (p10–p90) of " << rounds << " interleaved runs";
    if (failures)
        out << " (" << failures << " runs failed)";
    out << Qt::endl;
    out << "  exec -> painted splash: course " << show(cs, 1) << ", bare picture program " << show(fs, 1) << ": "
        << QString::number(figures.splashRatio, 'f', 2) << "x (target 1.10x); the same picture shown within this suite "
        << show(is, 1) << ": " << QString::number(cs.median / is.median, 'f', 2) << "x" << Qt::endl;
    out << "    its process CPU time: course " << show(csc, 1) << ", bare picture program " << show(fsc, 1) << ": "
        << QString::number(csc.median / fsc.median, 'f', 2) << "x" << Qt::endl;
    out << "  click -> painted main window: course " << show(cm, 1) << ", bare main window with the same menu "
        << show(fm, 1) << ": " << QString::number(cm.median / fm.median, 'f', 2) << "x" << Qt::endl;
    out << "    its process CPU time: course " << show(cmc, 1) << ", bare main window " << show(fmc, 1) << ": "
        << QString::number(cmc.median / fmc.median, 'f', 2) << "x" << Qt::endl;
    return figures;
}

} // namespace bench
