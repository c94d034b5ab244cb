#include "parameters_pages.h"

#include "parameter_cards.h"

namespace sc {

// In the order of the menu 参数讲解.
std::vector<WindowDescription> parameterPages()
{
    return {
        frmPR02Card(), frmPR03Card(), frmPR04Card(), frmPR05Card(), frmPR06Card(),
        frmPR10Card(), frmPR11Card(), frmPR12Card(),
        frmPR44Card(), frmPR45Card(),
        frmPR50Card(), frmPR51Card(), frmPR52Card(), frmPR53_56Card(), frmPR57Card(), frmPR58_59Card(),
    };
}

} // namespace sc
