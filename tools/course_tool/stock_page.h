// A window as stock Qt widgets, each control as its kind's row says: what `export-ui` writes as a
// .ui file for Qt Designer and QUiLoader, and what the benchmarks' floor builds in code. Colours
// and fonts are resolved once, so both show the same thing.
#pragma once

#include "model/page_description.h"
#include "model/stock_widget.h"

class QPalette;

namespace sc {

// The window and its controls; children are listed back to front, so stored order is kept.
StockWidget stockWindow(const WindowDescription& d, const QPalette& palette, int dpi = 96);

} // namespace sc
