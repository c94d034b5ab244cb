#include "shell/zoom_keys.h"

#include "shell/settings_save.h"
#include "shell/zoom_indicator.h"
#include "shell/zoom_levels.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QSettings>
#include <QWheelEvent>

namespace sc {

namespace {

const QString settingKey = QStringLiteral("zoom/page");

enum class ZoomKey { None, In, Out, Reset, Fit };

// Shift is allowed: Ctrl++ is Ctrl+Shift+= on many layouts. The keypad's keys count too.
ZoomKey zoomKeyOf(const QKeyEvent* key)
{
    if ((key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier)
        return ZoomKey::None;
    switch (key->key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return ZoomKey::In;
    case Qt::Key_Minus:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Reset;
    case Qt::Key_9:
        return ZoomKey::Fit;
    default:
        return ZoomKey::None;
    }
}

} // namespace

ZoomKeys::ZoomKeys(Forms& forms, QSettings& settings) : m_forms(forms), m_settings(settings)
{
    m_forms.setPageZoom(zoomFromSetting(m_settings.value(settingKey).toString()));
    qApp->installEventFilter(this);
}

ZoomKeys::~ZoomKeys()
{
    qApp->removeEventFilter(this);
}

void ZoomKeys::choose(const PageZoom& zoom)
{
    m_forms.setPageZoom(zoom);
    saveSetting(m_settings, settingKey, zoomSetting(zoom));
    showZoomIndicator(m_forms.mainWindow(), zoomIndicatorText(zoom, m_forms.shownZoom()));
}

// Steps go from what the learner sees: a fitted page at 137 % goes up to 150 %.
void ZoomKeys::zoomIn()
{
    choose(PageZoom::fixed(zoomLevelAbove(m_forms.shownZoom()) / 100.0));
}

void ZoomKeys::zoomOut()
{
    choose(PageZoom::fixed(zoomLevelBelow(m_forms.shownZoom()) / 100.0));
}

void ZoomKeys::resetZoom()
{
    choose(PageZoom::fixed(1.0));
}

void ZoomKeys::fitZoom()
{
    choose(PageZoom::fitted());
}

// The keys are claimed before Qt's shortcut lookup (ShortcutOverride accepted), then act on the
// key press; only inside the main window, where the pages are.
bool ZoomKeys::eventFilter(QObject* receiver, QEvent* e)
{
    const auto type = e->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::Wheel)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    QMainWindow* main = m_forms.mainWindow();
    if (!widget || !main || widget->window() != main)
        return false;

    if (type == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(e);
        if (!(wheel->modifiers() & Qt::ControlModifier)) {
            m_wheelAngle = 0;
            return false;
        }
        // Fine-grained wheels send small angles: a step per full notch (120 eighths of a degree).
        m_wheelAngle += wheel->angleDelta().y();
        for (; m_wheelAngle >= 120; m_wheelAngle -= 120)
            zoomIn();
        for (; m_wheelAngle <= -120; m_wheelAngle += 120)
            zoomOut();
        return true;
    }

    const ZoomKey key = zoomKeyOf(static_cast<QKeyEvent*>(e));
    if (key == ZoomKey::None)
        return false;
    if (type == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    switch (key) {
    case ZoomKey::In: zoomIn(); break;
    case ZoomKey::Out: zoomOut(); break;
    case ZoomKey::Reset: resetZoom(); break;
    case ZoomKey::Fit: fitZoom(); break;
    case ZoomKey::None: break;
    }
    return true;
}

} // namespace sc
