#include "overview_pages.h"

#include "overview_page_builders.h"

namespace sc {

std::vector<WindowDescription> overviewPages()
{
    return {
        servoDrivePage(),
        servoMotorPage(),
        circuitOverviewPage(),
        blockDiagramPage(),
        controlModePage(),
    };
}

} // namespace sc
