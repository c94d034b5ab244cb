// The learner's keys for the page zoom, and the setting that keeps the zoom between runs:
//   Ctrl+= or Ctrl++   one step larger          Ctrl+-   one step smaller
//   Ctrl+0             the stored size          Ctrl+9   fit the whole page into the page area
//   Ctrl+wheel         a step per notch
// No menu item: the menu bar is the course's table of contents.
#pragma once

#include "model/forms.h"

#include <QObject>

class QSettings;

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

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override;

private:
    void choose(const PageZoom& zoom);
    Forms& m_forms;
    QSettings& m_settings;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into a step
};

} // namespace sc
