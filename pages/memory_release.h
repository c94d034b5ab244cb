// Gives the memory of a closed page back to the system once its window is really gone.
#pragma once

class QObject;

namespace sc {

// glibc keeps the freed blocks of a closed page's widgets and pictures for reuse, so the
// program's size would stay at its highest; trim the heap once `window` has been deleted.
void releaseMemoryWhenGone(QObject* window);

} // namespace sc
