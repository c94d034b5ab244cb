// Once the course's end has begun (退出 or the window manager's close, or its last window gone),
// whatever still runs — the pages' closings, a picture being drawn for a zoom, the settings being
// synced on a slow disk, the toolkit's goodbyes to the display — has a bounded time; then the process ends with status 0 all the same. The learner
// asked for the end: a course that stays in the process list is worse than an unfinished tidy-up.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace sc {

class EndDeadline {
public:
    static constexpr std::chrono::milliseconds allowed{1500};
    EndDeadline() = default;
    ~EndDeadline(); // the end came in time
    EndDeadline(const EndDeadline&) = delete;
    EndDeadline& operator=(const EndDeadline&) = delete;

    // Starts the watch; later calls change nothing.
    void start();

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_watch;
};

} // namespace sc
