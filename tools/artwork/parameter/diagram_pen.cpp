/*
 * Pixel-level helpers for the card diagrams. Traces, dashes and arrow heads are inclusive filled
 * rectangles drawn through fillPixels, while slanted traces and fitted text are antialiased paths
 * drawn inside save and restore, so the painter's pen, brush and hints come back unchanged.
 */
#include "diagram_pen.h"

#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

namespace sc::cardart {

QImage whiteCanvas(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void fillPixels(QPainter& p, int x0, int y0, int x1, int y1, const QColor& c)
{
    // Corners are sorted so either end may come first; QRect's two-point form is inclusive, so x0
    // == x1 fills exactly one column.
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), c);
}

void slantedTrace(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(c, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
    p.restore();
}

void dashedColumn(QPainter& p, int x, int y0, int y1, const QColor& c)
{
    constexpr int dash = 4, gap = 3;
    // Each dash covers 4 rows and then skips 3, the last one clipped to y1; rows 0 to 9 give
    // dashes at 0–3 and 7–9.
    for (int y = y0; y <= y1; y += dash + gap)
        fillPixels(p, x, y, x, std::min(y + dash - 1, y1), c);
}

void arrow(QPainter& p, int tail, int tip, int y, const QColor& c)
{
    fillPixels(p, tail, y, tip, y, c);
    // A solid head 6 pixels long, widening by one pixel per column back from the tip.
    const int back = tip > tail ? -1 : 1;
    for (int i = 1; i <= 5; ++i) {
        // For i = 1 to 5 the half-heights are 1, 1, 2, 2, 3, so the columns behind the tip are 3,
        // 3, 5, 5 and 7 pixels tall.
        const int half = (i + 1) / 2;
        fillPixels(p, tip + back * i, y - half, tip + back * i, y + half, c);
    }
}

void textInBox(QPainter& p, const QString& text, const QFont& font, int x0, int y0, int x1, int y1, const QColor& c)
{
    QPainterPath path;
    // The text is laid out at the origin only to measure its inked outline, which the transform
    // below then moves and stretches.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const QRectF box(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    QTransform fit;
    fit.translate(box.left(), box.top());
    // x and y scale separately, so the glyphs' ink, not the font's advance or line height, meets
    // all four box edges; the box is x1 - x0 + 1 wide because both ends are inclusive.
    fit.scale(box.width() / ink.width(), box.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(fit.map(path));
    p.restore();
}

} // namespace sc::cardart
