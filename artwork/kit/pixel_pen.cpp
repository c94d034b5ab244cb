/*
 * Draws one-pixel lines, frames, dashes and arrowheads as filled pixel rectangles, so strokes land
 * on whole pixels; only slantedTrace strokes an antialiased pen.
 */
#include "artwork/kit/pixel_pen.h"

#include <algorithm>

namespace sc::kit {

void fillPixels(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c)
{
    // A QRect built from two corner points includes both, so (2,3) to (5,3) fills four pixels.
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), c);
}

void hline(QPainter& p, int x0, int x1, int y, const QColor& c)
{
    fillPixels(p, x0, y, x1, y, c);
}

void vline(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    fillPixels(p, x, y0, x, y1, c);
}

void frame(QPainter& p, const QRect& r, const QColor& c)
{
    hline(p, r.left(), r.right(), r.top(), c);
    hline(p, r.left(), r.right(), r.bottom(), c);
    vline(p, r.left(), r.top(), r.bottom(), c);
    vline(p, r.right(), r.top(), r.bottom(), c);
}

void dashedRow(QPainter& p, int x0, int x1, int y, const QColor& c, int dash, int gap)
{
    const int from = std::min(x0, x1), to = std::max(x0, x1);
    // From 0 to 10 with dash 4 and gap 2 this draws 0..3 and 6..9; dash plus gap must be positive
    // for the loop to advance.
    for (int x = from; x <= to; x += dash + gap)
        hline(p, x, std::min(x + dash - 1, to), y, c);
}

void dashedColumn(QPainter& p, int x, int y0, int y1, const QColor& c, int dash, int gap)
{
    const int from = std::min(y0, y1), to = std::max(y0, y1);
    for (int y = from; y <= to; y += dash + gap)
        vline(p, x, y, std::min(y + dash - 1, to), c);
}

void pixelArrow(QPainter& p, int tail, int tip, int y, const QColor& c)
{
    fillPixels(p, tail, y, tip, y, c);
    const int back = tip > tail ? -1 : 1;
    for (int i = 1; i <= 5; ++i) {
        // half runs 1, 1, 2, 2, 3, so the head's columns are 3, 3, 5, 5 and 7 pixels tall behind
        // the shaft's tip pixel.
        const int half = (i + 1) / 2;
        fillPixels(p, tip + back * i, y - half, tip + back * i, y + half, c);
    }
}

void slantedTrace(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.restore();
}

} // namespace sc::kit
