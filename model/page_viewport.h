// The scrolling frame of a page. The page's content is the union of its controls and its client
// area; where it passes the visible page area at the current zoom, scroll bars, the wheel and the
// keys reach it, and where it fits no scroll bar shows. It also works out the fitted zoom.
//   PageUp / PageDown              a page up or down
//   Shift+PageUp / Shift+PageDown  a page left or right
//   Ctrl+Home / Ctrl+End           the top-left / bottom-right corner
// (The arrows stay with the option groups.) A control that takes the focus is scrolled into view.
// The wheel scrolls wherever the pointer is on the page, over its controls too (one application-wide
// filter for every page).
#pragma once

#include "model/page_zoom.h"

#include <QRect>
#include <QScrollArea>

#include <functional>

namespace sc {

class PageWheel;

// Ctrl with the wheel, anywhere in the application: returns whether it took the turn. Set by
// whoever zooms the pages; an empty one clears it.
using ZoomWheel = std::function<bool(QWidget* over, const QWheelEvent& wheel)>;
void setZoomWheel(ZoomWheel wheel);

class PageViewport : public QScrollArea {
    friend class PageWheel;

public:
    // reach: how far the controls reach from the client area's origin; whole: the controls and the
    // client area, which fit shows; both in twips. `relayout` places the controls at a new factor,
    // `factor` is the one they were built at.
    PageViewport(QSize reach, QSize whole, int dpi, double factor, std::function<void(double factor)> relayout);

    void setZoom(const PageZoom& zoom);
    double factor() const { return m_factor; }
    // How far the controls reach at a factor, in pixels from the client area's origin.
    QSize reachAt(double factor) const { return pixels(m_reach, factor); }
    // The largest factor at which the whole content fits the visible area without scroll bars.
    double fittedFactor() const;
    // The top-left corner of the content in view.
    void showOrigin();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QSize pixels(QSize twips, double factor) const;
    void apply();
    QSize m_reach, m_whole;
    int m_dpi;
    std::function<void(double)> m_relayout;
    PageZoom m_zoom;
    double m_factor;
};

} // namespace sc
