#include "parameters_pages.h"

namespace sc {

std::vector<WindowDescription> parameterPages()
{
    return {};
}

} // namespace sc
