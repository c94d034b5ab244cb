#include "stats.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace bench {

static double clockMs(clockid_t id)
{
    timespec t{};
    clock_gettime(id, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double threadCpuMs() { return clockMs(CLOCK_THREAD_CPUTIME_ID); }
double processCpuMs() { return clockMs(CLOCK_PROCESS_CPUTIME_ID); }

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

} // namespace

bool waitPainted(QWidget* widget, int timeoutMs)
{
    PaintWatch watch;
    QPointer<QWidget> guard(widget);
    widget->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    QTimer wake; // sleeping for events needs something to end the sleep at the time-out
    wake.start(timeoutMs);
    // The repaint manager paints every dirty widget of the window and flushes it in one go, so
    // the pass of the loop in which the widget was painted also put it on the screen.
    while (!watch.painted && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (guard)
        guard->removeEventFilter(&watch);
    return watch.painted;
}

void settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

} // namespace bench
