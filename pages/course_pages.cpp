/*
 * Gathers all pages into one list, the overview group first, then wiring, then parameters, each
 * group in its own order.
 */
#include "pages/course_pages.h"

#include "pages/overview/overview_pages.h"
#include "pages/parameters/parameters_pages.h"
#include "pages/wiring/wiring_pages.h"

namespace sc {

std::vector<WindowDescription> coursePages()
{
    std::vector<WindowDescription> all;
    for (auto group : {overviewPages, wiringPages, parameterPages})
        for (auto& w : group())
            all.push_back(std::move(w));
    return all;
}

} // namespace sc
