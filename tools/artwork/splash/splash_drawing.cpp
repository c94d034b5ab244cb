/*
 * Drawing pieces for the title picture: a filled canvas, smooth painter settings, large unhinted
 * fonts, and text turned into paths that fittedText scales into a box. The emblem, the lettering
 * beside it, the product wordmark, shaded balls and floor shadows each paint with gradient fills.
 * The lettering and the wordmark both take their shapes from fittedText. drawMakerEmblem and
 * drawFloorShadow restore the painter afterwards, while the other drawing functions leave their
 * last pen and brush set on it.
 */
#include "splash_drawing.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

namespace sc::splash {

QImage canvas(int width, int height, const QColor& fill)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void smooth(QPainter& p)
{
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

QFont latinFont(bool bold, bool oblique, bool condensed)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(64); // outlines are scaled afterwards; a large size keeps the hinting out
    f.setBold(bold);
    f.setStyle(oblique ? QFont::StyleOblique : QFont::StyleNormal);
    if (condensed)
        f.setStretch(QFont::Condensed);
    // Without hinting the outlines keep their designed shapes, so scaling the path later does not
    // carry grid fitting made for 64 pixels.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont kanaFont()
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    // The same unhinted 64-pixel setup as latinFont, with no weight, slant or width choices.
    f.setPixelSize(64);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF r = path.boundingRect();
    // Text with no ink, such as an empty string or spaces, has an empty bound and is returned
    // unscaled instead of dividing by zero.
    if (r.isEmpty())
        return path;
    // One uniform scale, the smaller ratio, keeps the proportions; ink 200 x 50 in a 100 x 40 box
    // gives min(0.5, 0.8) = 0.5, so 100 x 25, centred in the box.
    const qreal scale = std::min(box.width() / r.width(), box.height() / r.height());
    QTransform t;
    // Applied last to first: the ink centre moves to the origin, is scaled, then moves to the box
    // centre.
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

void drawMakerEmblem(QPainter& p, QPointF centre, qreal radius, const QColor& blue)
{
    p.save();
    p.translate(centre);
    // The gradient centre sits up and to the left and its radius is 1.5 radii, so the disc is
    // lightest toward the upper left and darkens toward the far edge.
    QRadialGradient body(QPointF(-0.35 * radius, -0.4 * radius), 1.5 * radius);
    body.setColorAt(0.0, blue.lighter(150));
    body.setColorAt(0.6, blue);
    body.setColorAt(1.0, blue.darker(160));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    // The white wave: two opposed arcs forming an S through the disc's centre.
    QPainterPath wave;
    const qreal r = radius;
    // The four curves go out along one arc and come back along an inner one to the start, so the
    // white fill is a closed band.
    wave.moveTo(-0.95 * r, 0.18 * r);
    wave.cubicTo(-0.55 * r, -0.75 * r, -0.05 * r, -0.55 * r, 0.0, -0.02 * r);
    wave.cubicTo(0.05 * r, 0.55 * r, 0.55 * r, 0.75 * r, 0.95 * r, -0.18 * r);
    wave.cubicTo(0.5 * r, 0.42 * r, 0.12 * r, 0.3 * r, 0.03 * r, -0.22 * r);
    wave.cubicTo(-0.12 * r, -0.3 * r, -0.5 * r, -0.42 * r, -0.95 * r, 0.18 * r);
    p.setBrush(Qt::white);
    p.drawPath(wave);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue.darker(200), std::max(1.0, radius * 0.08)));
    // At 0.96 of the radius a pen 0.08 radii wide spans 0.92 to 1.0, ending on the disc's edge.
    p.drawEllipse(QPointF(0, 0), radius * 0.96, radius * 0.96);
    p.restore();
}

void drawMakerLettering(QPainter& p, const QRectF& box, const QColor& blue)
{
    // The emblem's diameter equals the box height, and it sits at the left edge centred on the
    // box's middle row.
    const qreal radius = box.height() / 2;
    drawMakerEmblem(p, QPointF(box.left() + radius, box.center().y()), radius, blue);
    // The letters start 2.35 radii in, 0.35 radii clear of the emblem's right edge at 2 radii, and
    // take the middle 64 % of the height.
    const QRectF letters(box.left() + 2.35 * radius, box.top() + 0.18 * box.height(), box.width() - 2.35 * radius,
                         0.64 * box.height());
    QPainterPath word = fittedText(QStringLiteral("HONGYAO"), latinFont(true, true), letters);
    // Pushed to the left edge of its room so the lettering sits close to the emblem.
    word.translate(letters.left() - word.boundingRect().left(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(word);
}

void drawProductWordmark(QPainter& p, const QRectF& box)
{
    // The name takes the left 74 % of the width and the year the right 22 %, lowered by 12 % of
    // the height, with 4 % left between them.
    const QRectF nameBox(box.left(), box.top(), box.width() * 0.74, box.height());
    const QRectF yearBox(box.left() + box.width() * 0.78, box.top() + box.height() * 0.12, box.width() * 0.22,
                         box.height() * 0.88);
    const QPainterPath name = fittedText(QStringLiteral("HY-SERVO"), latinFont(true, true), nameBox);
    const QPainterPath year = fittedText(QStringLiteral("98"), latinFont(true, true), yearBox);

    const QRectF nb = name.boundingRect();
    // Each gradient spans its own path's bounds from top to bottom, so the dark band at 45–55 %
    // always crosses the middle of the letters wherever they were fitted.
    QLinearGradient green(nb.topLeft(), nb.bottomLeft());
    green.setColorAt(0.0, QColor(150, 240, 120));
    green.setColorAt(0.45, QColor(20, 170, 50));
    green.setColorAt(0.55, QColor(0, 120, 40));
    green.setColorAt(1.0, QColor(60, 190, 80));
    const QRectF yb = year.boundingRect();
    QLinearGradient gold(yb.topLeft(), yb.bottomLeft());
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(225, 170, 40));
    gold.setColorAt(0.55, QColor(170, 110, 10));
    gold.setColorAt(1.0, QColor(240, 200, 90));

    // The outline is 5 % of the box height but at least one pixel; the year's outline is 60 % of
    // that.
    const qreal edge = std::max(1.0, box.height() * 0.05);
    p.setPen(QPen(QColor(200, 150, 40), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPath(name);
    p.setPen(QPen(QColor(120, 70, 0), edge * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(year);
}

void drawShadedBall(QPainter& p, QPointF centre, qreal radius, const QColor& base)
{
    // The focal point lies just beyond the centre, up and to the left, so the bright spot is
    // off-centre; the stops run from 1.9 times lighter at the highlight to three times darker at
    // the rim.
    QRadialGradient g(centre + QPointF(-0.35 * radius, -0.4 * radius), 1.45 * radius,
                      centre + QPointF(-0.4 * radius, -0.45 * radius));
    g.setColorAt(0.0, base.lighter(190));
    g.setColorAt(0.25, base.lighter(120));
    g.setColorAt(0.7, base.darker(150));
    g.setColorAt(1.0, base.darker(300));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

void drawFloorShadow(QPainter& p, const QRectF& ellipse, int alpha)
{
    // The gradient is a circle of half the width; the vertical squash below by height / width
    // turns it into the requested ellipse, so 100 x 20 gives a factor of 0.2.
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    // The squash is taken about the ellipse's centre, so the centre stays in place while the
    // shadow flattens toward it.
    p.translate(ellipse.center());
    p.scale(1.0, ellipse.height() / ellipse.width());
    p.translate(-ellipse.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    p.restore();
}

} // namespace sc::splash
