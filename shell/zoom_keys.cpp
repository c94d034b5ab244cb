/*
 * Connects the learner's zoom keys and Ctrl with the wheel to the page zoom that Forms holds. The
 * constructor restores the zoom from the "zoom/page" setting. It adds the key actions to the main
 * window if there is one yet, and to each MDI form window that loads later. It also installs turn
 * as the zoom-wheel handler, which the destructor removes. Every change, from keys or wheel, goes
 * through choose, which applies the zoom, saves it and shows the indicator. Steps start from the
 * factor Forms reports as shown, so a fitted page steps from where it appears.
 */
#include "shell/zoom_keys.h"

#include "model/page_viewport.h"
#include "shell/key_table.h"
#include "shell/settings_save.h"
#include "shell/zoom_indicator.h"
#include "shell/zoom_levels.h"

#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <QWheelEvent>

namespace sc {

namespace {

const QString settingKey = QStringLiteral("zoom/page");

} // namespace

ZoomKeys::ZoomKeys(Forms& forms, QSettings& settings) : m_forms(forms), m_settings(settings)
{
    // An unreadable or out-of-range setting comes back as a default-constructed PageZoom.
    m_forms.setPageZoom(zoomFromSetting(m_settings.value(settingKey).toString()));
    if (QMainWindow* main = m_forms.mainWindow())
        addKeys(main);
    // The main window may appear only later, so the keys are added when an MDI form loads; other
    // window kinds get none.
    connect(&m_forms, &Forms::windowLoaded, this, [this](LiveWindow* window) {
        if (window->description().kind == WindowKind::MDIForm)
            addKeys(window->frame());
    });
    setZoomWheel([this](QWidget* over, const QWheelEvent& wheel) { return turn(over, wheel); });
}

ZoomKeys::~ZoomKeys()
{
    // The installed lambda captures this, so an empty handler replaces it before the object goes.
    setZoomWheel({});
}

// Only inside the main window, where the pages are; the actions go with this object.
void ZoomKeys::addKeys(QWidget* main)
{
    connect(keyAction("zoom-in", main, this), &QAction::triggered, this, &ZoomKeys::zoomIn);
    connect(keyAction("zoom-out", main, this), &QAction::triggered, this, &ZoomKeys::zoomOut);
    connect(keyAction("zoom-reset", main, this), &QAction::triggered, this, &ZoomKeys::resetZoom);
    connect(keyAction("zoom-fit", main, this), &QAction::triggered, this, &ZoomKeys::fitZoom);
}

// shownZoom is read after setPageZoom, so the indicator gives the new zoom's factor, for a fitted
// page the percent it actually got.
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

bool ZoomKeys::turn(QWidget* over, const QWheelEvent& wheel)
{
    QMainWindow* main = m_forms.mainWindow();
    // Wheels over any other window are left alone; false lets them scroll as usual.
    if (!main || over->window() != main)
        return false;
    if (!(wheel.modifiers() & Qt::ControlModifier)) {
        // A partial turn without Ctrl is dropped so it cannot add to a later Ctrl turn.
        m_wheelAngle = 0;
        return false;
    }
    // Fine-grained wheels send small angles: a step per full notch (120 eighths of a degree).
    m_wheelAngle += wheel.angleDelta().y();
    // Deltas of 40, 40, 40 give one step; one of 240 gives two; -150 gives one step out and keeps
    // -30.
    for (; m_wheelAngle >= 120; m_wheelAngle -= 120)
        zoomIn();
    for (; m_wheelAngle <= -120; m_wheelAngle += 120)
        zoomOut();
    return true;
}

} // namespace sc
