// Resident memory of the course at the splash screen, with the main window, with every page
// open, after closing them all and after 1,000 open/close cycles, against a minimal main window
// with the same menu and the decoded size of the pages' pictures.
#pragma once

#include <QTextStream>

namespace bench {

void runMemoryBench(int cycles, QTextStream& out);

} // namespace bench
