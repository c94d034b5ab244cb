// The learner's zoom steps and how the chosen zoom is kept between runs.
#pragma once

#include "model/page_zoom.h"

#include <QString>

#include <array>

namespace sc {

// The usual steps, in percent; the stored size is 100.
inline constexpr std::array<int, 13> zoomLevels{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};

// The next step above (or below) a zoom, which need not be a step itself (a fitted page's zoom);
// the largest (smallest) step stays where it is.
int zoomLevelAbove(double factor);
int zoomLevelBelow(double factor);

// "fit" or the percent of a fixed zoom, as written in the settings; anything else reads as 100 %.
QString zoomSetting(const PageZoom& zoom);
PageZoom zoomFromSetting(const QString& text);

} // namespace sc
