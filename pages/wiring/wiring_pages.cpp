#include "wiring_pages.h"

namespace sc {

std::vector<WindowDescription> wiringPages()
{
    return {};
}

} // namespace sc
