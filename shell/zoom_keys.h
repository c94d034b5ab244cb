// The learner's keys for the page zoom (the key table's zoom actions on the main window), Ctrl
// with the wheel a step per notch, and the setting that keeps the zoom between runs.
// No menu item: the menu bar is the course's table of contents.
#pragma once

#include "model/forms.h"

#include <QObject>

class QSettings;
class QWheelEvent;

namespace sc {

class ZoomKeys : public QObject {
public:
    // Applies the zoom kept in `settings` and writes every change back to it ("zoom/page").
    ZoomKeys(Forms& forms, QSettings& settings);
    ~ZoomKeys() override;

    void zoomIn();
    void zoomOut();
    void resetZoom();
    void fitZoom();

private:
    void addKeys(QWidget* main);
    bool turn(QWidget* over, const QWheelEvent& wheel);
    void choose(const PageZoom& zoom);
    Forms& m_forms;
    QSettings& m_settings;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into a step
};

} // namespace sc
