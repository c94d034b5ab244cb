/*
 * Makes the blank canvases drawings start from and keeps a per-thread scale, set and restored by
 * DrawingScale, so stored-pixel drawings come out finer.
 */
#include "artwork/kit/canvas.h"

#include <cmath>
#include <utility>

namespace sc::kit {

namespace {
thread_local qreal drawingScale = 1.0;
}

QImage canvas(QSize size, const QColor& fill)
{
    if (drawingScale == 1.0) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(fill);
        return img;
    }
    // At scale 2.4 a 22 x 22 canvas becomes 53 x 53 device pixels; the device pixel ratio lets
    // painters keep stored-pixel coordinates.
    QImage img(int(std::ceil(size.width() * drawingScale)), int(std::ceil(size.height() * drawingScale)), QImage::Format_RGB32);
    img.setDevicePixelRatio(drawingScale);
    img.fill(fill);
    return img;
}

DrawingScale::DrawingScale(qreal scale) : m_before(std::exchange(drawingScale, scale)) {}

DrawingScale::~DrawingScale()
{
    drawingScale = m_before;
}

void smooth(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

} // namespace sc::kit
