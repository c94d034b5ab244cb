// Qt lets no exception pass through its event loop: what an event starts in our code ends here.
#pragma once

#include <functional>
#include <string_view>

namespace sc {

// Runs work. An exception it throws is reported on standard error with what was being done
// ("frmPR02: Command1_Click") and goes no further; returns false then.
bool guarded(std::string_view what, const std::function<void()>& work) noexcept;

} // namespace sc
