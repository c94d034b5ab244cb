/*
 * Installs an accessibility factory that, for any QAction placed in a QMenu or QMenuBar, builds an
 * interface describing that item: its spoken name and shortcut, its screen rectangle, its state,
 * its submenu as its one child, and a single press or show-menu action. Both the owner and the
 * action are held through QPointer, so once either is destroyed the interface reports itself
 * invalid and answers with empty values. The factory is registered once per process.
 */
#include "shell/menu_item_accessibility.h"

#include "model/label_layout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

namespace sc {
namespace {

// The toolkit's own menu item interface is private and names the item by its text as drawn, so
// the whole item is described here: where it is, its state, its submenu and its press action.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget* owner, QAction* action) : m_owner(owner), m_action(action) {}

    // Every other method checks this, or at least m_action, before touching the owner or the
    // action, because the QPointers turn null when those objects are deleted.
    bool isValid() const override { return m_owner && m_action; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_owner ? m_owner->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_owner.data()); }
    // The submenu is the item's only possible child, so index 0 is the only index that ever names
    // a child.
    int childCount() const override { return submenu() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 && submenu() ? QAccessible::queryAccessibleInterface(submenu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* c) const override
    {
        return c && submenu() && c->object() == submenu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Only the submenu's rectangle is tested; a point over the item itself yields nullptr.
        QAccessibleInterface* sub = child(0);
        return sub && sub->rect().contains(x, y) ? sub : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_action)
            return {};
        if (t == QAccessible::Name)
            return spokenCaption(m_action->text()); // no caption has an access key
        if (t == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    // actionGeometry is in the owner's coordinates, so the owner's global origin is added to get
    // screen coordinates; an owner that is neither a bar nor a menu gives an empty rectangle at
    // that origin.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect r;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner))
            r = bar->actionGeometry(m_action);
        else if (auto* menu = qobject_cast<QMenu*>(m_owner))
            r = menu->actionGeometry(m_action);
        return r.translated(m_owner->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        // An item counts as focused only when it is the owner's active (highlighted) action;
        // separators are reported as disabled so they cannot be chosen.
        s.invisible = !m_owner->isVisible() || !m_action->isVisible();
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner))
            active = bar->activeAction();
        else if (auto* menu = qobject_cast<QMenu*>(m_owner))
            active = menu->activeAction();
        s.focused = active == m_action;
        s.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        s.disabled = m_action->isSeparator() || !m_action->isEnabled();
        s.checkable = m_action->isCheckable();
        s.checked = m_action->isChecked();
        s.hasPopup = submenu() != nullptr;
        return s;
    }

    // Only the action interface is offered; every other interface type is refused.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator())
            return {};
        // Each item has exactly one action: show-menu when it carries a submenu, press otherwise.
        return {submenu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        // Disabled items ignore every action.
        if (!isValid() || !m_action->isEnabled())
            return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction()) {
            // Show-menu works as a toggle: it hides an open submenu, and otherwise makes the item
            // the owner's active action.
            if (QMenu* sub = submenu(); sub && sub->isVisible())
                sub->hide();
            else if (auto* bar = qobject_cast<QMenuBar*>(m_owner))
                bar->setActiveAction(m_action);
            else if (auto* menu = qobject_cast<QMenu*>(m_owner))
                menu->setActiveAction(m_action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* submenu() const { return m_action ? m_action->menu<QMenu*>() : nullptr; }

    QPointer<QWidget> m_owner;
    QPointer<QAction> m_action;
};

// The menu or menu bar an item stands in; an action that stands in none is left to the toolkit.
QWidget* menuOf(QAction* action)
{
    // The first associated QMenu or QMenuBar in the list wins when an action sits in several.
    for (QObject* o : action->associatedObjects())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
            return static_cast<QWidget*>(o);
    return nullptr;
}

// The class name is not consulted; returning nullptr for any other object leaves that object to
// the other factories.
QAccessibleInterface* menuItemFactory(const QString&, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    QWidget* owner = action ? menuOf(action) : nullptr;
    return owner ? new MenuItemAccessible(owner, action) : nullptr;
}

} // namespace

void installMenuItemAccessibility()
{
    // The static's initialiser runs on the first call only, so repeated calls never register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(menuItemFactory);
        return true;
    }();
    (void)installed;
}

} // namespace sc
