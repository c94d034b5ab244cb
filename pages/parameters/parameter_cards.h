// The sixteen parameter cards, one description each, grouped in files by their submenu.
#pragma once

#include "../../model/page_description.h"

namespace sc {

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

} // namespace sc
