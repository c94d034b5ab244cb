// The close button's picture: an orange-yellow square holding a green disc, shaded dark green
// towards the lower right, with a white triangle pointing right in its middle.
#include "artwork/artwork.h"
#include "artwork/kit/canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace sc {

static QImage drawCloseButton(QSize size)
{
    QImage img = kit::canvas(size, QColor(0xFF, 0xCC, 0x00));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(8.5, 8.0), 13.0, QPointF(7.5, 7.0));
    shade.setColorAt(0.0, QColor(120, 230, 120));
    shade.setColorAt(0.45, QColor(20, 170, 40));
    shade.setColorAt(1.0, QColor(0, 80, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(QRectF(2, 2, 18, 18));
    QPainterPath arrow;
    arrow.moveTo(8.5, 6.5);
    arrow.lineTo(15.5, 11.0);
    arrow.lineTo(8.5, 15.5);
    arrow.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return img;
}

std::vector<Artwork> commonArtwork()
{
    return {{"common/close_button.gif", PictureFormat::Gif, {22, 22}, drawCloseButton}};
}

} // namespace sc
