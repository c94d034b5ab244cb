#include "wiring_pages.h"

#include "wiring_page_builders.h"

namespace sc {

std::vector<WindowDescription> wiringPages()
{
    return {
        mainCircuitPage(),
        encoderPage(),
        switchInputPage(),
        analogInputPage(),
        switchOutputPage(),
        digitalOutputPage(),
    };
}

} // namespace sc
