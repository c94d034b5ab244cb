// Gives the memory of closed pages back to the system once the learner has left the pages alone.
#pragma once

#include <cstddef>

class QObject;

namespace sc {

// glibc keeps the freed blocks of a closed page's widgets and pictures for reuse, so the
// program's size would stay at its highest; the pictures kept for reopening are let go and the
// heap is trimmed once `window` has been deleted and no other page has been closed for
// memoryReleaseIdleMs. Trimmed at once, the next page
// opened would fault the same memory back in (about 1,150 page faults per opening): a learner
// flipping between pages reuses it instead. However often it is asked for one window (its
// closing runs twice), the window counts once.
void releaseMemoryWhenGone(QObject* window);

// Whether a trim is still to come: a page has been closed within memoryReleaseIdleMs.
bool memoryReleasePending();

constexpr int memoryReleaseIdleMs = 2000;

// What the trim leaves at the top of the heap.
constexpr std::size_t keptHeapPadBytes = 2 * 1024 * 1024;

} // namespace sc
