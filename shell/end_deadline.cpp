/*
 * start() launches a thread that waits up to allowed for the destructor to set m_done. On time-out
 * it reports on standard error and calls _Exit(0), which skips whatever cleanup remains.
 */
#include "shell/end_deadline.h"

#include <cstdio>
#include <cstdlib>

namespace sc {

void EndDeadline::start()
{
    std::unique_lock lock(m_mutex);
    if (m_watch.joinable() || m_done)
        return;
    m_watch = std::thread([this] {
        std::unique_lock watching(m_mutex);
        // This is true once m_done is set, so a destructor that comes in time ends the thread
        // quietly.
        if (m_ended.wait_for(watching, allowed, [this] { return m_done; }))
            return;
        std::fprintf(stderr, "servo-course: the end took longer than %lld ms; ending now\n", static_cast<long long>(allowed.count()));
        std::fflush(stderr);
        std::_Exit(0); // the settings are saved by rename: an unfinished save leaves the old file
    });
}

EndDeadline::~EndDeadline()
{
    {
        std::unique_lock lock(m_mutex);
        m_done = true;
    }
    m_ended.notify_all();
    if (m_watch.joinable())
        m_watch.join();
}

} // namespace sc
