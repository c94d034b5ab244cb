#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/outline_text.h"
#include "artwork/kit/pixel_pen.h"
#include "artwork/parameter/parameter_diagrams.h"

#include <QPainter>

namespace sc::cardart {

QImage rampDiagram(QSize size)
{
    using namespace kit;
    QImage img = canvas(size);
    QPainter p(&img);

    const QFont names = heiFont(28);
    textInBox(p, "速度指令", names, 6, 27, 118, 53, ink);
    textInBox(p, "电机速度", names, 8, 130, 121, 156, ink);

    // Speed command: steps up at once and down at once; its two low levels differ by five rows.
    fillPixels(p, 59, 74, 132, 75, ink);
    fillPixels(p, 132, 9, 133, 75, ink);
    fillPixels(p, 132, 9, 301, 10, ink);
    fillPixels(p, 300, 9, 301, 70, ink);
    fillPixels(p, 300, 69, 431, 70, ink);

    // Motor speed: follows the command along straight ramps.
    fillPixels(p, 59, 174, 131, 175, ink);
    slantedTrace(p, {132.0, 175.0}, {177.0, 110.0}, ink);
    fillPixels(p, 176, 109, 302, 110, ink);
    slantedTrace(p, {302.0, 110.0}, {351.0, 170.0}, ink);
    fillPixels(p, 352, 169, 431, 170, ink);

    // Where each ramp starts and ends, down to the time axis below the traces.
    constexpr int dash = 4, gap = 3;
    dashedColumn(p, 132, 77, 220, navy, dash, gap);
    dashedColumn(p, 177, 112, 220, navy, dash, gap);
    dashedColumn(p, 301, 72, 220, navy, dash, gap);
    dashedColumn(p, 351, 172, 220, navy, dash, gap);

    // Arrows from outside onto each pair of guide lines mark the two intervals.
    pixelArrow(p, 93, 131, 205, navy);
    pixelArrow(p, 219, 178, 205, navy);
    pixelArrow(p, 268, 300, 205, navy);
    pixelArrow(p, 404, 352, 205, navy);

    const QFont intervals = latinFont(22, true);
    textInBox(p, "ta", intervals, 140, 197, 168, 213, ink);
    textInBox(p, "td", intervals, 313, 197, 340, 213, ink);
    return img;
}

} // namespace sc::cardart
