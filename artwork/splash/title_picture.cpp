// The title picture: black, four blue metallic discs in the corners, the category line and the
// wordmark at the top, and a bevelled grey frame round a black opening in the middle.
#include "artwork/splash/splash_drawing.h"
#include "artwork/splash/splash_pictures.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace sc::splash {

// The opening that Imgmain (x 256..542, y 184..399 on the 800 x 600 screen) covers once this
// 640 x 453 picture is stretched to 800 x 600: x 204.8..433.6 and y 138.9..301.2 here.
static const QRect opening(205, 139, 228, 162);
static constexpr int bevel = 9;

static void drawMetallicDisc(QPainter& p, QPointF c, qreal r)
{
    // Rim: a darker bevelled ring.
    QRadialGradient rim(c + QPointF(-0.3 * r, -0.3 * r), 1.5 * r);
    rim.setColorAt(0.0, QColor(170, 200, 255));
    rim.setColorAt(0.5, QColor(30, 70, 170));
    rim.setColorAt(1.0, QColor(5, 15, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, r, r);

    // Face: brushed metal, the sheen turning round the centre.
    QConicalGradient sheen(c, 135);
    sheen.setColorAt(0.0, QColor(150, 190, 255));
    sheen.setColorAt(0.12, QColor(40, 90, 200));
    sheen.setColorAt(0.25, QColor(15, 40, 120));
    sheen.setColorAt(0.5, QColor(120, 170, 250));
    sheen.setColorAt(0.62, QColor(35, 80, 190));
    sheen.setColorAt(0.75, QColor(15, 40, 120));
    sheen.setColorAt(1.0, QColor(150, 190, 255));
    p.setBrush(sheen);
    p.drawEllipse(c, r * 0.86, r * 0.86);

    // Turned grooves.
    p.setBrush(Qt::NoBrush);
    for (qreal f = 0.3; f < 0.85; f += 0.09) {
        p.setPen(QPen(QColor(10, 25, 80, 110), 1.0));
        p.drawEllipse(c, r * f, r * f);
        p.setPen(QPen(QColor(200, 225, 255, 70), 1.0));
        p.drawEllipse(c + QPointF(0.6, 0.6), r * f, r * f);
    }

    // Hub with its bore.
    QRadialGradient hub(c + QPointF(-0.07 * r, -0.07 * r), 0.25 * r);
    hub.setColorAt(0.0, QColor(230, 240, 255));
    hub.setColorAt(0.6, QColor(90, 130, 210));
    hub.setColorAt(1.0, QColor(20, 40, 110));
    p.setPen(QPen(QColor(5, 15, 60), 1.2));
    p.setBrush(hub);
    p.drawEllipse(c, r * 0.22, r * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(5, 10, 30));
    p.drawEllipse(c, r * 0.07, r * 0.07);

    // Highlight on the rim, upper left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(220, 235, 255, 160), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r * 0.93, c.y() - r * 0.93, 1.86 * r, 1.86 * r), 100 * 16, 70 * 16);
}

static void drawBevelledFrame(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect outer = opening.adjusted(-bevel, -bevel, bevel, bevel);
    // Four trapezoids lit from the upper left: top and left light, bottom and right dark.
    const QPoint oTL = outer.topLeft(), oTR(outer.right() + 1, outer.top());
    const QPoint oBL(outer.left(), outer.bottom() + 1), oBR(outer.right() + 1, outer.bottom() + 1);
    const QPoint iTL = opening.topLeft(), iTR(opening.right() + 1, opening.top());
    const QPoint iBL(opening.left(), opening.bottom() + 1), iBR(opening.right() + 1, opening.bottom() + 1);
    auto side = [&](std::initializer_list<QPoint> pts, const QColor& from, const QColor& to, QPointF a, QPointF b) {
        QLinearGradient g(a, b);
        g.setColorAt(0.0, from);
        g.setColorAt(1.0, to);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(QPolygon(QList<QPoint>(pts)));
    };
    side({oTL, oTR, iTR, iTL}, QColor(235, 235, 235), QColor(150, 150, 150), oTL, QPointF(oTL.x(), iTL.y()));
    side({oTL, iTL, iBL, oBL}, QColor(215, 215, 215), QColor(140, 140, 140), oTL, QPointF(iTL.x(), oTL.y()));
    side({iBL, iBR, oBR, oBL}, QColor(70, 70, 70), QColor(120, 120, 120), iBL, QPointF(iBL.x(), oBL.y()));
    side({iTR, oTR, oBR, iBR}, QColor(90, 90, 90), QColor(60, 60, 60), iTR, QPointF(oTR.x(), iTR.y()));
    // A thin dark line outside the frame and a black lip inside it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(40, 40, 40));
    p.drawRect(outer.adjusted(-1, -1, 0, 0));
    p.fillRect(opening, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, true);
}

QImage drawTitlePicture(QSize size)
{
    QImage img = canvas(size, Qt::black);
    QPainter p(&img);
    smooth(p);

    const qreal r = 62;
    for (const QPointF c : {QPointF(74, 74), QPointF(566, 74), QPointF(74, 379), QPointF(566, 379)})
        drawMetallicDisc(p, c, r);

    // The category line, white capitals.
    const QPainterPath category =
        fittedText(QStringLiteral("AC SERVO MOTOR & DRIVER"), kit::latinOutlineFont(true), QRectF(160, 18, 320, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(category);

    // Gold rules either side of the wordmark, then the wordmark itself.
    QLinearGradient rule(150, 0, 490, 0);
    rule.setColorAt(0.0, QColor(120, 80, 0, 0));
    rule.setColorAt(0.5, QColor(240, 200, 90));
    rule.setColorAt(1.0, QColor(120, 80, 0, 0));
    p.fillRect(QRectF(150, 47, 340, 2), rule);
    drawWordmark(p, QRectF(160, 56, 320, 62));
    p.fillRect(QRectF(150, 124, 340, 2), rule);

    drawBevelledFrame(p);

    return img;
}

} // namespace sc::splash
