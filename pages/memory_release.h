// Gives the memory of a closed page back to the system once its window is really gone.
#pragma once

#include <cstddef>

class QObject;

namespace sc {

// glibc keeps the freed blocks of a closed page's widgets and pictures for reuse, so the
// program's size would stay at its highest; trim the heap once `window` has been deleted.
// However often it is asked for one window (its closing runs twice), the trim runs once.
void releaseMemoryWhenGone(QObject* window);

// What the trim leaves at the top of the heap: about one page's widgets, so that the next
// opening reuses resident memory instead of faulting it back in.
constexpr std::size_t keptHeapPadBytes = 2 * 1024 * 1024;

} // namespace sc
