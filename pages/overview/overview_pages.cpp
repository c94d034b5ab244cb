#include "overview_pages.h"

namespace sc {

std::vector<WindowDescription> overviewPages()
{
    return {};
}

} // namespace sc
