#include "artwork/artwork.h"
#include "artwork/kit/canvas.h"

#include <algorithm>

namespace sc {

QImage drawArtworkAt(const Artwork& art, QSize pixels)
{
    // One scale for both axes keeps circles and text true; the larger one, so that the last step
    // to a stretched size only ever shrinks, which keeps edges sharp.
    const qreal scale = std::max(qreal(pixels.width()) / art.size.width(), qreal(pixels.height()) / art.size.height());
    QImage drawn;
    {
        kit::DrawingScale resolution(scale);
        drawn = art.draw();
    }
    drawn.setDevicePixelRatio(1.0);
    if (drawn.size() != pixels)
        drawn = drawn.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drawn;
}

} // namespace sc
