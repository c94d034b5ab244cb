#include "pages/memory_release.h"

#include "model/shown_pictures.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <malloc.h>

namespace sc {

namespace {

// One timer for the program, started afresh by every closing: the trim waits until the pages
// have been left alone for a while.
QTimer* idleRelease()
{
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(memoryReleaseIdleMs);
        QObject::connect(timer, &QTimer::timeout, [] {
            letGoOfRecentlyShown();
            malloc_trim(keptHeapPadBytes);
        });
    }
    return timer;
}

} // namespace

void releaseMemoryWhenGone(QObject* window)
{
    static const char* const armed = "sc-release-armed";
    if (!window || window->property(armed).toBool())
        return;
    window->setProperty(armed, true);
    QObject::connect(window, &QObject::destroyed, [] {
        if (QTimer* timer = idleRelease())
            timer->start();
    });
}

bool memoryReleasePending()
{
    const QTimer* timer = idleRelease();
    return timer && timer->isActive();
}

} // namespace sc
