#include "model/event_guard.h"

#include <cstdio>
#include <exception>
#include <string>

namespace sc {

bool guarded(std::string_view what, const std::function<void()>& work) noexcept
{
    std::string failure;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an exception that is not a std::exception";
    }
    // stdio, not a stream: reporting must not throw in turn.
    std::fprintf(stderr, "servo-course: %.*s failed: %s\n", int(what.size()), what.data(), failure.c_str());
    std::fflush(stderr);
    return false;
}

} // namespace sc
