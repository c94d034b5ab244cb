#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/outline_text.h"
#include "artwork/kit/pixel_pen.h"
#include "artwork/parameter/parameter_diagrams.h"

#include <QPainter>

#include <vector>

namespace sc::cardart {

using kit::fillPixels;

namespace {

// A square wave two pixels thick: each level two rows from its top row, each edge two
// columns from its x, running from column `first` to column `last`.
struct SquareWave {
    int highTop, lowTop;
    int first, last;
    bool startsHigh;
    std::vector<int> edges;

    void draw(QPainter& p) const
    {
        bool high = startsHigh;
        int from = first;
        for (int edge : edges) {
            level(p, high, from, edge + 1);
            fillPixels(p, edge, highTop, edge + 1, lowTop + 1, ink);
            high = !high;
            from = edge;
        }
        level(p, high, from, last);
    }
    void level(QPainter& p, bool high, int x0, int x1) const
    {
        const int top = high ? highTop : lowTop;
        fillPixels(p, x0, top, x1, top + 1, ink);
    }
};

} // namespace

QImage pulseDiagram(QSize size, bool phaseBInverted)
{
    QImage img = kit::canvas(size);
    QPainter p(&img);
    const QFont letters = kit::latinFont(24, true);

    kit::textInBox(p, "A", letters, 10, 24, 24, 42, ink);
    SquareWave{11, 51, 36, 255, false, {78, 120, 158, 200, 238}}.draw(p);

    kit::textInBox(p, "B", letters, 13, 96, 25, 114, ink);
    const std::vector<int> bEdges{60, 100, 140, 180, 220};
    if (phaseBInverted)
        SquareWave{79, 119, 35, 255, false, bEdges}.draw(p);
    else
        SquareWave{81, 121, 35, 255, true, bEdges}.draw(p);
    return img;
}

} // namespace sc::cardart
