/*
 * Turns text into filled outlines and fits them to a box: fittedText scales uniformly and centres,
 * textInBox stretches each axis so the inked glyphs fill the box.
 */
#include "artwork/kit/outline_text.h"

#include <QTransform>

#include <algorithm>

namespace sc::kit {

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    // Empty ink, as for an empty or blank string, comes back unmoved and unscaled.
    if (r.isEmpty())
        return path;
    // Ink 100 x 20 in a 50 x 50 box scales by 0.5, giving 50 x 10 centred.
    const qreal scale = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

void textInBox(QPainter& p, const QString& text, const QFont& font, int x0, int y0, int x1, int y1, const QColor& c)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const QRectF box(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / ink.width(), box.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(fit.map(path));
    p.restore();
}

} // namespace sc::kit
