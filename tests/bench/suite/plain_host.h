// The floor's side of the comparison: stock Qt classes put together in code.
#pragma once

#include "tools/course_tool/stock_page.h"

#include <QMainWindow>

class QMdiArea;

namespace bench {

// A QMainWindow with a QMdiArea and the course's menu from plain QMenu and QAction:
// where the floor and the peer open their pages, and the minimal main window of the memory figures.
class PlainHost : public QMainWindow {
public:
    explicit PlainHost(const sc::WindowDescription& mainWindow);
    QMdiArea* area() const { return m_area; }

private:
    QMdiArea* m_area;
};

// The widgets of a window from stock Qt classes, pictures decoded from the same resources.
QWidget* buildPlain(const sc::StockWidget& w, QWidget* parent = nullptr);

} // namespace bench
