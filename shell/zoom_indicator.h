// The zoom shows itself for a moment after each change: a small label over the page area with
// the percentage ("适合窗口 / Fit" beside it when fitting), told to screen readers as it shows.
// Nothing stays on the page or in the menu bar.
#pragma once

#include "model/page_zoom.h"

#include <QString>

class QMainWindow;

namespace sc {

// "150 %", or "适合窗口 / Fit  93 %" for a fitted page shown at 93 %.
QString zoomIndicatorText(const PageZoom& zoom, double shownFactor);

// Shows the text over the main window's page area for about a second.
void showZoomIndicator(QMainWindow* main, const QString& text);

// How long it stays.
inline constexpr int zoomIndicatorMs = 1000;

} // namespace sc
