#include "shell/page_area.h"

#include "shell/key_table.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace sc {

namespace {

class PageArea : public QObject {
public:
    PageArea(QWidget* mainFrame, QMdiArea* area) : QObject(mainFrame), m_area(area)
    {
        connect(area, &QMdiArea::subWindowActivated, this, &PageArea::activated);
        // The close goes through the page's own close box, so the page runs its closing.
        m_close = keyAction("close-page", mainFrame, this);
        connect(m_close, &QAction::triggered, area, &QMdiArea::closeActiveSubWindow);
        connect(keyAction("next-page", mainFrame, this), &QAction::triggered, area, &QMdiArea::activateNextSubWindow);
    }

private:
    // QMdiArea restores the page behind when a new one opens maximized over it, and activates
    // it unchanged when the front page goes. A user who left the front page maximized expects
    // the page that comes forward to be maximized too; one who restored it keeps them restored.
    void activated(QMdiSubWindow* now)
    {
        if (m_front)
            m_frontWasMaximized = m_front->isMaximized(); // still true while a closed page is hidden
        m_front = now;
        if (!now)
            return;
        keepCloseKeysToTheArea(now);
        // The first activation of a page comes from its own Show, which is maximizing it right
        // now: maximizing it from here as well would lay the page out and paint it twice.
        if (!now->property(shownBefore).toBool()) {
            now->setProperty(shownBefore, true);
            return;
        }
        if (m_frontWasMaximized && !now->isMaximized())
            now->showMaximized();
    }

    // A page's window menu binds the standard Close on the page itself, where it acts only while
    // the focus is inside that page; two bindings of one key cancel each other out. The area's
    // action closes the front page wherever the focus is in the main window, so the page lets go
    // of the menu's binding; the menu item keeps it, and shows it.
    void keepCloseKeysToTheArea(QMdiSubWindow* page) const
    {
        if (QMenu* menu = page->systemMenu())
            for (QAction* item : menu->actions())
                if (std::ranges::any_of(item->shortcuts(), [this](const QKeySequence& key) { return m_close->shortcuts().contains(key); }))
                    page->removeAction(item);
    }

    static constexpr const char* shownBefore = "pageAreaShownBefore";
    QPointer<QMdiArea> m_area;
    QAction* m_close;
    QPointer<QMdiSubWindow> m_front;
    bool m_frontWasMaximized = false;
};

} // namespace

void setUpPageArea(QWidget* mainFrame)
{
    if (auto* area = mainFrame->findChild<QMdiArea*>())
        new PageArea(mainFrame, area);
}

} // namespace sc
