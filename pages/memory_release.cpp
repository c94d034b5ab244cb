#include "pages/memory_release.h"

#include <QObject>
#include <QTimer>

#include <malloc.h>

namespace sc {

void releaseMemoryWhenGone(QObject* window)
{
    // Off the closing's own path: the trim runs once the event loop is back.
    QObject::connect(window, &QObject::destroyed, [] { QTimer::singleShot(0, [] { malloc_trim(0); }); });
}

} // namespace sc
