#include "pages/parameters/parameters_pages.h"

namespace sc {

// Each card is built in the file of its submenu; the list below is the order of the menu 参数讲解.
WindowDescription frmPR02Card();
WindowDescription frmPR03Card();
WindowDescription frmPR04Card();
WindowDescription frmPR05Card();
WindowDescription frmPR06Card();

WindowDescription frmPR10Card();
WindowDescription frmPR11Card();
WindowDescription frmPR12Card();

WindowDescription frmPR44Card();
WindowDescription frmPR45Card();

WindowDescription frmPR50Card();
WindowDescription frmPR51Card();
WindowDescription frmPR52Card();
WindowDescription frmPR53_56Card();
WindowDescription frmPR57Card();
WindowDescription frmPR58_59Card();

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
