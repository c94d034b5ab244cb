// Animation frame 0 (and Imgmain's first picture): a white card with the blue logo lettering
// and a one-word green caption below it.
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QLinearGradient>

namespace sc::splash {

QImage drawStartCard(QSize size)
{
    QImage img = canvas(size, Qt::white);
    QPainter p(&img);
    smooth(p);

    // A hint of paper: white falling off to a pale grey at the bottom.
    QLinearGradient paper(0, 0, 0, size.height());
    paper.setColorAt(0.0, Qt::white);
    paper.setColorAt(0.7, Qt::white);
    paper.setColorAt(1.0, QColor(232, 236, 240));
    p.fillRect(img.rect(), paper);

    const QColor blue(10, 60, 170);
    drawLogoLettering(p, QRectF(22, 38, 186, 44), blue);
    p.fillRect(QRectF(22, 92, 186, 2), blue);

    const QPainterPath caption = fittedText(QStringLiteral("MOTION"), kit::latinOutlineFont(true), QRectF(55, 106, 120, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 150, 60));
    p.drawPath(caption);
    return img;
}

} // namespace sc::splash
