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
    // Qt leaves Ctrl+F6 unbound here. A second binding of Ctrl+F4 would make that key
    // ambiguous with the page window menu's Close, and then neither would act.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), mainFrame);
    QObject::connect(next, &QShortcut::activated, area, &QMdiArea::activateNextSubWindow);
}

} // namespace sc
