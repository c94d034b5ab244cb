// How one window's description units become pixels: twips at the screen's logical dpi, fonts,
// line widths and picture sizes. Every size a control gets passes through here, so a scale
// factor for the whole window would enter in this one place.
#pragma once

#include "model/appearance.h"

#include <QFont>
#include <QRect>
#include <QSize>

namespace sc {

class WindowMetrics {
public:
    explicit WindowMetrics(int dpi = 96) : m_dpi(dpi) {}
    static WindowMetrics forScreen(); // the primary screen's logical dpi, 96 without a screen

    int dpi() const { return m_dpi; }
    int px(int twips) const { return twipsToPx(twips, m_dpi); }
    QRect rect(int left, int top, int width, int height) const { return twipsRect(left, top, width, height, m_dpi); }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    QFont font(const Font& f) const { return resolveFont(f); }
    int lineWidth(int pixels) const { return pixels; }        // BorderWidth is stored in pixels
    QSize pictureSize(QSize pixels) const { return pixels; } // a picture shown at its own size

private:
    int m_dpi;
};

} // namespace sc
