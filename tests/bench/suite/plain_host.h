// The floor's side of the comparison: plain Qt classes put together in code.
#pragma once

#include "tools/course_tool/plain_page.h"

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

// The widgets of a window from plain Qt classes, pictures decoded from the same resources.
QWidget* buildPlain(const sc::PlainWidget& w, QWidget* parent = nullptr);

} // namespace bench
