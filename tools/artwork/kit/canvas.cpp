/*
 * Makes a filled RGB32 canvas of a given size and sets a painter to antialiased strokes, text and
 * smooth pixmap scaling.
 */
#include "tools/artwork/kit/canvas.h"

namespace sc::kit {

QImage canvas(QSize size, const QColor& fill)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void smooth(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace sc::kit
