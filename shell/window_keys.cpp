#include "window_keys.h"

#include <QKeySequence>
#include <QMdiArea>
#include <QShortcut>
#include <QWidget>

namespace sc {

void bindPageKeys(QWidget* mainFrame)
{
    auto* area = mainFrame->findChild<QMdiArea*>();
    if (!area)
        return;
    // Qt binds neither key on this platform; the close goes through the page's own close box,
    // so it runs the page's closing exactly as a click on that box does.
    auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), mainFrame);
    QObject::connect(close, &QShortcut::activated, area, &QMdiArea::closeActiveSubWindow);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), mainFrame);
    QObject::connect(next, &QShortcut::activated, area, &QMdiArea::activateNextSubWindow);
}

} // namespace sc
