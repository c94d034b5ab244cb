#include "model/keyboard_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace sc {

namespace {

class KeyboardUse : public QObject {
public:
    explicit KeyboardUse(QObject* app) : QObject(app) { app->installEventFilter(this); }
    bool inUse = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            set(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            set(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void set(bool on)
    {
        if (inUse == on)
            return;
        inUse = on;
        if (QWidget* focused = QApplication::focusWidget())
            focused->update(); // its mark changes with the way of input
    }
};

QPointer<KeyboardUse>& watcher()
{
    static QPointer<KeyboardUse> watcher; // dies with the application
    return watcher;
}

} // namespace

void watchKeyboardUse()
{
    if (qApp && !watcher())
        watcher() = new KeyboardUse(qApp);
}

bool keyboardInUse()
{
    const KeyboardUse* w = watcher();
    return w && w->inUse;
}

void drawFocusMark(QPainter& p, const QWidget* control, const QRect& area)
{
    if (!control->hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(control);
    focus.rect = area;
    // The style draws the frame only after a focus move by Tab; a page opened from the menu by
    // keyboard gives its first control the focus without one, and shows it all the same.
    if (keyboardInUse())
        focus.state |= QStyle::State_KeyboardFocusChange;
    control->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, control);
    if (!keyboardInUse())
        return;
    // A two-pixel ring in the selection colour just outside the dotted frame.
    const QRect ring = area.adjusted(-2, -2, 2, 2) & control->rect();
    const QColor colour = control->palette().color(QPalette::Active, QPalette::Highlight);
    p.fillRect(QRect(ring.left(), ring.top(), ring.width(), 2), colour);
    p.fillRect(QRect(ring.left(), ring.bottom() - 1, ring.width(), 2), colour);
    p.fillRect(QRect(ring.left(), ring.top(), 2, ring.height()), colour);
    p.fillRect(QRect(ring.right() - 1, ring.top(), 2, ring.height()), colour);
}

} // namespace sc
