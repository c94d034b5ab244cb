#include "shell/keyboard_access.h"

#include "model/forms.h"
#include "shell/key_table.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace sc {

namespace {

// The title screen's keys. They act before there is a main window, on a window that has no
// control to take the focus, where a shortcut would need an active window to belong to; so
// the filter watches the whole application for keys that reach the title screen, and dies with it.
class WindowKeys : public QObject {
public:
    WindowKeys(QWidget* window, std::function<bool(const QKeyEvent&)> act) : QObject(window), m_window(window), m_act(std::move(act))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || widget->window() != m_window)
            return false;
        return m_act(*static_cast<QKeyEvent*>(e));
    }

private:
    QWidget* m_window;
    std::function<bool(const QKeyEvent&)> m_act;
};

bool unmodified(const QKeyEvent& key)
{
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The menu bar's items show the open-menu highlight while the bar has the keyboard focus (Alt,
// F10): the default style marks only an open menu, so the learner would not see where he is.
class MenuBarFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_MenuBarItem && widget && widget->hasFocus() && (option->state & State_Selected)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                QStyleOptionMenuItem focused = *item;
                focused.state |= State_Sunken;
                QProxyStyle::drawControl(element, &focused, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void clickOnKeys(Forms& forms, QWidget* window, const std::string& windowName, const std::string& handler)
{
    new WindowKeys(window, [&forms, windowName, handler](const QKeyEvent& key) {
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            if (!unmodified(key))
                return false;
            forms.deliver(windowName, handler); // may destroy the window and this filter
            return true;
        default:
            return false;
        }
    });
}

void keyboardMenu(QMainWindow* main)
{
    QMenuBar* bar = main->menuBar();
    auto* style = new MenuBarFocusStyle(QApplication::style()->name());
    style->setParent(bar);
    bar->setStyle(style);
    QObject::connect(keyAction("menu", main, bar), &QAction::triggered, bar, [bar] {
        for (QAction* item : bar->actions())
            if (item->menu() && item->isVisible()) {
                bar->setFocus(Qt::ShortcutFocusReason);
                bar->setActiveAction(item);
                return;
            }
    });
}

} // namespace sc
