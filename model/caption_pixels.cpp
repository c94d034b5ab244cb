#include "model/caption_pixels.h"

#include "model/sharp_pictures.h"
#include "model/shown_pictures.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace sc {

namespace {

bool captionPixelsKept = true;

// Held by the controls that show them; nothing is kept beyond that, so a closed page leaves none.
PictureShelf& captionShelf()
{
    static PictureShelf shelf(0);
    return shelf;
}

// The caption drawn into device pixels, its origin at `origin` pixels from their top-left corner.
QImage drawnCaption(QSize pixels, qreal dpr, QPointF origin, int dpi, const CaptionLook& look, const CaptionDrawing& draw)
{
    QImage image(pixels, QImage::Format_RGB32);
    // Point sizes are set at the control's dpi, as on screen.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(look.back);
    image.setDevicePixelRatio(dpr);
    QPainter p(&image);
    p.translate(origin);
    p.setPen(look.fore);
    draw(p);
    return image;
}

} // namespace

void setCaptionPixelsKept(bool kept)
{
    captionPixelsKept = kept;
}

qint64 captionPixelsBytes()
{
    return captionShelf().keptBytes();
}

void CaptionPixels::paint(QPainter& painter, QRect area, const CaptionLook& look, const CaptionDrawing& now, CaptionDrawing later)
{
    // A little past the control's edges, where the painter's clip cuts the text: the rasterizer
    // then sees ink cut by the box whole, as on screen, and the pixels on the edge come out the
    // same; cut at the edge of the buffer they would not.
    area &= m_control->rect().adjusted(-2, -2, 2, 2);
    if (area.isEmpty())
        return;
    const qreal dpr = devicePixelRatioOf(painter);
    const QTransform toDevice = painter.deviceTransform();
    // Pixels are copied one for one where a device pixel is a pixel: the text maps to the device
    // as on screen, a whole number of pixels away, and comes out the same to the last bit. At
    // other scales the toolkit's text varies by a shade with where and into what it is drawn:
    // drawn straight there, as under a rotation or a scale of the caller's own.
    const bool copiable = dpr == 1 && toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::round(toDevice.dx())
        && toDevice.dy() == std::round(toDevice.dy());
    const QPoint corner = area.topLeft();
    const QSize pixels = area.size();
    if (!captionPixelsKept || !copiable || qint64(pixels.width()) * pixels.height() > largestCaptionPixels) {
        painter.save();
        painter.setPen(look.fore);
        now(painter);
        painter.restore();
        return;
    }
    const QString key = QStringLiteral("%1\x1f%2\x1f%3\x1f%4\x1f%5\x1f%6,%7\x1f%8x%9\x1f%10")
                            .arg(look.text, look.font).arg(look.zoom, 0, 'g', 17)
                            .arg(look.back.rgba(), 0, 16).arg(look.fore.rgba(), 0, 16)
                            .arg(corner.x()).arg(corner.y()).arg(pixels.width()).arg(pixels.height()).arg(dpr, 0, 'g', 17);
    const QPointF at(corner);
    const QPointF origin = -at; // the text's origin from the corner, in pixels
    const Placed placed{key, at, m_control->size()};

    if (m_held.isNull() || m_placed.key != key) {
        HeldPicture found = captionShelf().take(key);
        // A zoom step: the same text, larger or smaller.
        const bool standsIn = found.isNull() && later && m_sharp && m_sharp->makes(key) && !m_held.isNull()
            && m_heldLook.text == look.text && m_heldLook.back == look.back && m_heldLook.fore == look.fore;
        if (standsIn) {
            const int dpi = m_control->logicalDpiY();
            found = m_sharp->make(
                captionShelf(), key,
                [pixels, dpr, origin, dpi, look, draw = std::move(later)] { return drawnCaption(pixels, dpr, origin, dpi, look, draw); },
                m_control, [control = m_control] {
                    if (control)
                        control->update();
                });
            if (found.isNull()) {
                // The pixels shown, stretched as the control was.
                const qreal sx = qreal(placed.control.width()) / std::max(1, m_placed.control.width());
                const qreal sy = qreal(placed.control.height()) / std::max(1, m_placed.control.height());
                const QSizeF held = QSizeF(m_held.pixels().size()) / m_held.pixels().devicePixelRatio();
                drawHeld(painter, QRectF(m_placed.at.x() * sx, m_placed.at.y() * sy, held.width() * sx, held.height() * sy));
                return;
            }
        } else if (found.isNull()) {
            QImage drawn = drawnCaption(pixels, dpr, origin, m_control->logicalDpiY(), look, now);
            found = captionShelf().put(key, QPixmap::fromImage(std::move(drawn)));
        }
        if (m_sharp)
            m_sharp->forget(m_control);
        m_held = std::move(found);
        m_heldLook = look;
        m_placed = placed;
    }
    painter.drawPixmap(at, m_held.pixels());
}

void CaptionPixels::drawHeld(QPainter& painter, QRectF target) const
{
    const QPixmap& pixels = m_held.pixels();
    painter.drawPixmap(target, pixels, QRectF(pixels.rect()));
}

void CaptionPixels::reset()
{
    m_held.reset();
    m_placed = {};
    if (m_sharp)
        m_sharp->forget(m_control);
}

} // namespace sc
