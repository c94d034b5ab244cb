// The floor's side of the comparison: stock Qt classes put together in code.
#pragma once

#include "tools/course_tool/stock_page.h"

#include <QMainWindow>

class QMdiArea;

namespace bench {

// A QMainWindow with a QMdiArea and the course's menu from stock QMenu and QAction, and nothing
// else of the course: where the floor and the peer open their pages, and the minimal main window
// of the memory figures.
class BareHost : public QMainWindow {
public:
    explicit BareHost(const sc::WindowDescription& mainWindow);
    QMdiArea* area() const { return m_area; }

private:
    QMdiArea* m_area;
};

// The widgets of a window from stock Qt classes, pictures decoded from the same resources.
QWidget* buildStock(const sc::StockWidget& w, QWidget* parent = nullptr);

} // namespace bench
