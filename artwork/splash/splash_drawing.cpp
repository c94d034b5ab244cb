/*
 * Draws the shared brand pieces: the emblem disc, the logo lettering that places the emblem beside
 * a word, and the two-colour wordmark. Text is turned into outline paths by fittedText and then
 * filled, so gradients and edge pens apply to the letter shapes. drawEmblem works in a frame moved
 * to its centre and is bracketed by save and restore, so callers keep their own transform.
 */
#include "artwork/splash/splash_drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace sc::splash {

void drawEmblem(QPainter& p, QPointF centre, qreal radius, const QColor& blue)
{
    p.save();
    p.translate(centre);
    // The gradient's centre is offset up and left, which lights the disc from that side; the 1.5
    // radius keeps the far rim from reaching the darkest stop.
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
    // The path runs out along an upper curve to the centre, on to the right edge, then back
    // through two inner curves, enclosing an S that is thick in the middle and pointed at both
    // ends.
    wave.moveTo(-0.95 * r, 0.18 * r);
    wave.cubicTo(-0.55 * r, -0.75 * r, -0.05 * r, -0.55 * r, 0.0, -0.02 * r);
    wave.cubicTo(0.05 * r, 0.55 * r, 0.55 * r, 0.75 * r, 0.95 * r, -0.18 * r);
    wave.cubicTo(0.5 * r, 0.42 * r, 0.12 * r, 0.3 * r, 0.03 * r, -0.22 * r);
    wave.cubicTo(-0.12 * r, -0.3 * r, -0.5 * r, -0.42 * r, -0.95 * r, 0.18 * r);
    p.setBrush(Qt::white);
    p.drawPath(wave);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(blue.darker(200), std::max(1.0, radius * 0.08)));
    // The rim ring sits just inside the disc, and its width is kept at 1 or more on small emblems.
    p.drawEllipse(QPointF(0, 0), radius * 0.96, radius * 0.96);
    p.restore();
}

void drawLogoLettering(QPainter& p, const QRectF& box, const QColor& blue)
{
    // With box height 36 the emblem's radius is 18, filling the height, and the letters start 2.35
    // radii (42.3) from the left, leaving a gap of 0.35 radius after the disc.
    const qreal radius = box.height() / 2;
    drawEmblem(p, QPointF(box.left() + radius, box.center().y()), radius, blue);
    const QRectF letters(box.left() + 2.35 * radius, box.top() + 0.18 * box.height(), box.width() - 2.35 * radius,
                         0.64 * box.height());
    QPainterPath word = fittedText(QStringLiteral("SERVO"), kit::latinOutlineFont(true, true), letters);
    // Pushed to the left edge of its room so the lettering sits close to the emblem.
    word.translate(letters.left() - word.boundingRect().left(), 0);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawPath(word);
}

void drawWordmark(QPainter& p, const QRectF& box)
{
    // For a 360 by 64 box, the name gets 266.4 wide and the year starts 280.8 in, 79.2 wide and
    // 7.68 lower, so a gap of 4% of the width separates them.
    const QRectF nameBox(box.left(), box.top(), box.width() * 0.74, box.height());
    const QRectF yearBox(box.left() + box.width() * 0.78, box.top() + box.height() * 0.12, box.width() * 0.22,
                         box.height() * 0.88);
    const QPainterPath name = fittedText(QStringLiteral("AC SERVO"), kit::latinOutlineFont(true, true), nameBox);
    const QPainterPath year = fittedText(QStringLiteral("98"), kit::latinOutlineFont(true, true), yearBox);

    // Each gradient follows its own path's bounding box, so the darker middle band lands across
    // the letters whatever size the text was fitted to.
    const QRectF nb = name.boundingRect();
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

    // The edge is 5% of the box height, at least 1: a 64-high box gives 3.2 for the name and 1.92
    // for the year.
    const qreal edge = std::max(1.0, box.height() * 0.05);
    p.setPen(QPen(QColor(200, 150, 40), edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPath(name);
    p.setPen(QPen(QColor(120, 70, 0), edge * 0.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(year);
}

} // namespace sc::splash
