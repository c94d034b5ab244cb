// The benchmark suite: one run prints every figure with its reference and its ratio.
//   bench_suite [pages|startup|memory]... [--rounds N] [--cycles N]   (all three by default)
//   bench_suite pages --only course|floor|peer|limit --rounds N            one way alone, for a profiler
// Pages and start-up are interleaved (course, floor, peer, course, ...); see docs/performance.md.
#include "children.h"
#include "memory_bench.h"
#include "pages_bench.h"
#include "startup_bench.h"

#include "shell/session_bus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSysInfo>
#include <QThread>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        const std::string role = argv[2];
        if (role == "startup-course" && argc == 4)
            return bench::childCourseStartup(argc, argv, std::atoll(argv[3]));
        if (role == "startup-floor" && argc == 4)
            return bench::childFloorStartup(argc, argv, std::atoll(argv[3]));
        if (role == "memory-course")
            return bench::childCourseMemory(argc, argv);
        if (role == "memory-floor")
            return bench::childFloorMemory(argc, argv);
        return 2;
    }

    // Every child runs with the bus setting the course takes for itself: where no usable session
    // bus runs, none (else the floor's toolkit would start one, which the course avoids).
    sc::avoidUnusableSessionBus();
    QApplication app(argc, argv);
    QStringList parts;
    int rounds = 15, cycles = 1000;
    QString only;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--rounds") && i + 1 < args.size())
            rounds = args[++i].toInt();
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            only = args[++i];
        else if (args[i] == QLatin1String("--cycles") && i + 1 < args.size())
            cycles = args[++i].toInt();
        else
            parts << args[i];
    }
    if (parts.isEmpty())
        parts = {QStringLiteral("pages"), QStringLiteral("startup"), QStringLiteral("memory")};

    QTextStream out(stdout);
    out << "Platform " << QGuiApplication::platformName() << ", " << QSysInfo::prettyProductName() << ", "
        << QThread::idealThreadCount() << " cores, Qt " << qVersion() << Qt::endl;
    if (parts.contains(QLatin1String("pages")))
        bench::runPageBench(rounds, only, out);
    if (parts.contains(QLatin1String("startup")))
        bench::runStartupBench(rounds, out);
    if (parts.contains(QLatin1String("memory")))
        bench::runMemoryBench(cycles, out);
    return 0;
}
