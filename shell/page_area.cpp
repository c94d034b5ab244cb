#include "shell/page_area.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace sc {

namespace {

class PageArea : public QObject {
public:
    PageArea(QWidget* mainFrame, QMdiArea* area) : QObject(mainFrame), m_main(mainFrame), m_area(area)
    {
        qApp->installEventFilter(this);
        connect(area, &QMdiArea::subWindowActivated, this, &PageArea::activated);
    }

protected:
    // Qt binds Ctrl+F4 (and Ctrl+W) on some platforms (the page window menu's Close) and not on others, and
    // two bindings of one key cancel each other out. So the keys are claimed before Qt's
    // shortcut lookup runs: the ShortcutOverride is accepted, then the key press acts.
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window() != m_main || !m_area)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return false;
        if (key->key() != Qt::Key_F4 && key->key() != Qt::Key_W && key->key() != Qt::Key_F6)
            return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        // The close goes through the page's own close box, so the page runs its closing.
        if (key->key() == Qt::Key_F6)
            m_area->activateNextSubWindow();
        else
            m_area->closeActiveSubWindow();
        return true;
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
        // The first activation of a page comes from its own Show, which is maximizing it right
        // now: maximizing it from here as well would lay the page out and paint it twice.
        if (!now->property(shownBefore).toBool()) {
            now->setProperty(shownBefore, true);
            return;
        }
        if (m_frontWasMaximized && !now->isMaximized())
            now->showMaximized();
    }

    static constexpr const char* shownBefore = "pageAreaShownBefore";
    QWidget* m_main;
    QPointer<QMdiArea> m_area;
    QPointer<QMdiSubWindow> m_front;
    bool m_frontWasMaximized = false;
};

} // namespace

void fitPageArea(QWidget* mainFrame)
{
    if (auto* area = mainFrame->findChild<QMdiArea*>())
        new PageArea(mainFrame, area);
}

} // namespace sc
