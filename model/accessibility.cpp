/*
 * Installs one accessibility factory for the application. Widgets flagged by markControlSurface
 * get an interface whose hit test prefers the topmost child. Widgets whose control kind carries a
 * role get that role, a spoken name, the checkable state of buttons, and press or toggle actions.
 * Any other widget gets nullptr. The flag is read when the factory runs, so it must be set before
 * Qt creates the widget's interface.
 */
#include "model/accessibility.h"

#include "model/control_kinds.h"
#include "model/label_layout.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

namespace sc {
namespace {

const char* const controlSurfaceProperty = "servoControlSurface";

// Qt's hit test asks the children first to last and so finds the bottom one of two that overlap;
// later siblings are drawn on top, so ask from the last.
QAccessibleInterface* topmostChildAt(const QAccessibleInterface* parent, int x, int y)
{
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* child = parent->child(i);
        // Missing, invalid and invisible children are skipped; nullptr comes back when no child
        // contains the point.
        if (child && child->isValid() && !child->state().invisible && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

// The client area keeps the toolkit's own description; only its hit test differs.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget* w) : QAccessibleWidget(w) {}
    QAccessibleInterface* childAt(int x, int y) const override { return topmostChildAt(this, x, y); }
};

class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QString text(QAccessible::Text t) const override
    {
        // Name prefers an explicit accessible name, then the button's caption, both passed through
        // spokenCaption; other text kinds and non-buttons fall back to Qt.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return spokenCaption(widget()->accessibleName());
        if (t == QAccessible::Name)
            if (auto* b = button())
                return spokenCaption(b->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (auto* b = button(); b && b->isCheckable()) {
            s.checkable = true;
            s.checked = b->isChecked();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (auto* b = button())
            names.prepend(b->isCheckable() && role() == QAccessible::CheckBox ? toggleAction() : pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Either action name clicks the button, so checking goes through the button's own logic
        // and signals.
        if (auto* b = button(); b && (name == pressAction() || name == toggleAction()))
            b->click();
        else
            QAccessibleWidget::doAction(name);
    }

    QAccessibleInterface* childAt(int x, int y) const override { return topmostChildAt(this, x, y); }

private:
    QAbstractButton* button() const { return qobject_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* controlFactory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->property(controlSurfaceProperty).toBool())
        return new SurfaceAccessible(w);
    const ControlKindRow* row = w ? controlKindOf(w) : nullptr;
    // No matching kind, or a kind with NoRole, returns nullptr so Qt falls back to its other
    // factories or its default.
    if (!row || row->role == QAccessible::NoRole)
        return nullptr;
    return new ControlAccessible(w, row->role);
}

} // namespace

void markControlSurface(QWidget* clientArea)
{
    clientArea->setProperty(controlSurfaceProperty, true);
}

void installAccessibility()
{
    // The static's initialiser installs the factory only on the first call, even when
    // installAccessibility runs again.
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

} // namespace sc
