// The course's command line, answered before any window or display is opened: --help and
// --version print to standard output, the toolkit's own options (-platform, -display, -style …)
// pass on to Qt, anything else is refused with one line that names it.
#pragma once

#include <optional>

class QString;

namespace sc {

// Also names the program and its version for Qt (settings path, help window).
// Returns the exit status when the program should stop here, nothing when the course starts.
std::optional<int> answerCommandLine(int argc, char** argv);

QString courseHelpText();

} // namespace sc
