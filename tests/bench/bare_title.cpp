// The start-up floor: a program of its own that shows one picture full-screen without a frame, as
// the title screen does, and nothing else; built from stock Qt and the picture alone, so that its
// start-up carries no library or static data of the course.
//   bench_bare_title <exec time, CLOCK_MONOTONIC ns>  prints "splash <ms>" and "splashCpu <ms>"
#include "suite/stats.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <ctime>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const qint64 execNs = std::atoll(argv[1]);
    QApplication app(argc, argv);
    QLabel title;
    title.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    title.setPixmap(QPixmap(QStringLiteral(":/assets/show1/Image1.bmp")));
    title.setScaledContents(true);
    title.showMaximized();
    if (!bench::waitPainted(&title))
        return 1;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("splash %.3f\nsplashCpu %.3f\n", double(qint64(now.tv_sec) * 1000000000 + now.tv_nsec - execNs) / 1e6,
                bench::processCpuMs());
    return 0;
}
