/*
 * Maps characters to seven-segment patterns, turns a digit outline into its seven segment lines,
 * and draws them either stroked with the painter's pen or as filled bars in a dark display window.
 */
#include "artwork/kit/seven_segment.h"

#include <QHash>

#include <algorithm>

namespace sc::kit {

Segments segmentsOf(QChar c)
{
    // A bitset string lists bit 6 (g) first and bit 0 (a) last, so "1000000" for '-' lights only
    // the middle bar; any character not listed gets an empty pattern, like ' '.
    static const QHash<QChar, Segments> shapes = {
        {u'0', Segments("0111111")}, {u'1', Segments("0000110")}, {u'2', Segments("1011011")},
        {u'3', Segments("1001111")}, {u'4', Segments("1100110")}, {u'5', Segments("1101101")},
        {u'6', Segments("1111101")}, {u'7', Segments("0000111")}, {u'8', Segments("1111111")},
        {u'9', Segments("1101111")}, {u'-', Segments("1000000")}, {u'r', Segments("1010000")},
        {u'P', Segments("1110011")}, {u'd', Segments("1011110")}, {u' ', Segments()},
    };
    return shapes.value(c);
}

std::array<QLineF, 7> segmentLines(const DigitOutline& d, qreal gap)
{
    const qreal l = d.left, t = d.top, r = d.right, b = d.bottom, m = d.middle;
    return {{
        {l + gap, t, r - gap, t}, // a
        {r, t + gap, r, m - gap}, // b
        {r, m + gap, r, b - gap}, // c
        {l + gap, b, r - gap, b}, // d
        {l, m + gap, l, b - gap}, // e
        {l, t + gap, l, m - gap}, // f
        {l + gap, m, r - gap, m}, // g
    }};
}

void strokeDigit(QPainter& p, const DigitOutline& d, qreal gap, Segments lit)
{
    const auto lines = segmentLines(d, gap);
    for (int s = 0; s < 7; ++s)
        if (lit[s])
            p.drawLine(lines[s]);
}

void drawSevenSegmentWindow(QPainter& p, const QRectF& window, const QString& text, const QColor& lit)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 6, 6));
    p.drawRect(window);
    const int cells = std::max<int>(1, int(text.size()));
    const qreal cellW = window.width() / cells;
    // For a 40 x 20 window showing "12", cellW is 20, the digit is 14.4 high and min(12.4, 7.92) =
    // 7.92 wide, and bars are 1.728 thick.
    const qreal dh = window.height() * 0.72, dw = std::min(cellW * 0.62, dh * 0.55);
    const qreal t = std::max(0.8, dh * 0.12);
    const QColor off = lit.darker(500);
    for (int i = 0; i < cells; ++i) {
        const Segments on = segmentsOf(text[i]);
        const qreal left = window.left() + i * cellW + (cellW - dw) / 2;
        const qreal top = window.top() + (window.height() - dh) / 2;
        // Bars t thick round the centre lines; the bars meet where the lines do.
        const DigitOutline centres{left + t / 2, top + t / 2, left + dw - t / 2, top + dh - t / 2, top + dh / 2};
        const auto lines = segmentLines(centres, 0);
        for (int s = 0; s < 7; ++s) {
            const QLineF& l = lines[s];
            // Horizontal lines become bars t tall and vertical lines bars t wide, both running the
            // line's full length, so neighbours overlap at the corners.
            const QRectF bar = l.dy() == 0 ? QRectF(l.x1(), l.y1() - t / 2, l.dx(), t) : QRectF(l.x1() - t / 2, l.y1(), t, l.dy());
            p.setBrush(on[s] ? lit : off);
            // Shrinking each bar by 0.3 on every side leaves thin dark seams between segments.
            p.drawRect(bar.adjusted(0.3, 0.3, -0.3, -0.3));
        }
    }
    p.restore();
}

} // namespace sc::kit
