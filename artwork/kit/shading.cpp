/*
 * Builds gradients for lit metal and enamel parts and paints shaded balls and soft shadows.
 */
#include "artwork/kit/shading.h"

#include <QRadialGradient>

namespace sc::kit {

QLinearGradient across(QPointF a, QPointF b, const QGradientStops& finish)
{
    QLinearGradient g(a, b);
    g.setStops(finish);
    return g;
}

QLinearGradient across(qreal top, qreal bottom, const QGradientStops& finish)
{
    // A linear gradient only varies along its line, so a vertical line at x 0 shades a level part
    // at any x.
    return across(QPointF(0, top), QPointF(0, bottom), finish);
}

QGradientStops turnedMetal(int light, int dark)
{
    return {{0.0, QColor(dark, dark, dark)}, {0.35, QColor(light, light, light)}, {1.0, QColor(dark - 20, dark - 20, dark - 20)}};
}

QGradientStops paintedMetal(const QColor& c)
{
    return {{0.0, c.darker(160)}, {0.18, c.lighter(260)}, {0.32, c.lighter(140)}, {0.75, c}, {1.0, c.darker(220)}};
}

QGradientStops whiteEnamel()
{
    return {{0.0, QColor(150, 152, 158)}, {0.22, QColor(250, 250, 252)}, {0.35, QColor(255, 255, 255)},
            {0.7, QColor(205, 208, 214)}, {1.0, QColor(95, 98, 106)}};
}

void drawShadedBall(QPainter& p, QPointF centre, qreal radius, const QColor& base)
{
    // The centre and focus sit up and left of the ball's centre, so the lightest stop falls on the
    // upper left and the darkest near the lower-right rim; the painter keeps no pen and this brush
    // afterwards.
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
    QRadialGradient g(ellipse.center(), ellipse.width() / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, alpha));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(ellipse.center());
    // The circular gradient is drawn as a circle and squashed about its centre; a 40 x 10 ellipse
    // scales heights by 0.25.
    p.scale(1.0, ellipse.height() / ellipse.width());
    p.translate(-ellipse.center());
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(ellipse.center(), ellipse.width() / 2, ellipse.width() / 2);
    p.restore();
}

} // namespace sc::kit
