#include "pages/memory_release.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

#include <malloc.h>

namespace sc {

void releaseMemoryWhenGone(QObject* window)
{
    static const char* const armed = "sc-release-armed";
    if (!window || window->property(armed).toBool())
        return;
    window->setProperty(armed, true);
    // Off the closing's own path: the trim runs once the event loop is back.
    QObject::connect(window, &QObject::destroyed, [] { QTimer::singleShot(0, [] { malloc_trim(keptHeapPadBytes); }); });
}

} // namespace sc
