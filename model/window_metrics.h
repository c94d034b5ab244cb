// How one window's description units become pixels: twips at the screen's logical dpi times the
// page zoom, fonts, line widths and picture sizes. Every size a control gets passes through here,
// so the zoom enters in this one place.
#pragma once

#include "model/appearance.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace sc {

class WindowMetrics {
public:
    explicit WindowMetrics(int dpi = 96, double zoom = 1.0) : m_dpi(dpi), m_zoom(zoom) {}
    static WindowMetrics forScreen(); // the primary screen's logical dpi, 96 without a screen
    WindowMetrics zoomed(double zoom) const { return WindowMetrics(m_dpi, zoom); }

    int dpi() const { return m_dpi; }
    double zoom() const { return m_zoom; }
    int px(int twips) const { return twipsToPx(twips, m_dpi, m_zoom); }
    QRect rect(int left, int top, int width, int height) const { return twipsRect(left, top, width, height, m_dpi, m_zoom); }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    QFont font(const Font& f) const { return resolveFont(f, m_zoom); }
    // BorderWidth is stored in pixels; zoomed, at least one.
    int lineWidth(int pixels) const { return std::max(1, int(std::lround(pixels * m_zoom))); }
    QSize pictureSize(QSize pixels) const { return (QSizeF(pixels) * m_zoom).toSize(); } // its own size, zoomed

private:
    int m_dpi;
    double m_zoom;
};

} // namespace sc
