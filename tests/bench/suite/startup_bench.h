// Start-up: exec to the first painted splash screen against a bare program showing one frameless
// maximized 640 x 453 picture; then the click on it to the painted main window.
#pragma once

#include <QTextStream>

namespace sc {
class Forms;
}

namespace bench {

struct StartupFigures {
    double splashRatio = 0;
};

StartupFigures runStartupBench(int rounds, QTextStream& out);

// The learner's click on the title picture, beside the animation display.
void clickTitlePicture(sc::Forms& forms);

} // namespace bench
