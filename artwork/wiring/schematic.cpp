/*
 * Keeps one QPainter open on an image from construction until finish(), so every drawing call must
 * fall between the two and finish() must come last. The shared pen_ holds the current ink and
 * width. setInk and setPenWidth change it and reapply it. Helpers that need a thinner, dashed or
 * thicker line work on a copy inside save/restore, so pen_ and the painter's pen come back
 * unchanged. Two-terminal parts go through along(), which draws the leads and hands a rotated
 * frame to a lambda that draws only the body. Text is measured first, then shifted from its anchor
 * by the requested alignment.
 */
#include "artwork/wiring/schematic.h"

#include "artwork/kit/canvas.h"
#include "artwork/kit/symbols.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace sc::wiring {

Schematic::Schematic(QSize size) : image_(kit::canvas(size))
{
    // Painting starts here and stays active until finish(); this 2-unit black, square-capped,
    // mitred pen becomes pen_, the default for every later line, and with no brush shapes are
    // outlines unless a helper sets one.
    painter_.begin(&image_);
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    pen_ = QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter_.setPen(pen_);
    painter_.setBrush(Qt::NoBrush);
}

Schematic::Schematic(QSize size, QSizeF drawingSize) : Schematic(size)
{
    // Maps drawing units to pixels on the already active painter: a 600×300 image with a 400×300
    // drawing stretches x by 1.5 and y by 1, so all later coordinates are in drawingSize units.
    painter_.scale(size.width() / drawingSize.width(), size.height() / drawingSize.height());
}

QImage Schematic::finish()
{
    // The painter is ended before the image is returned so everything drawn lands in image_; no
    // drawing call may follow.
    painter_.end();
    return image_;
}

void Schematic::setInk(const QColor& ink)
{
    pen_.setColor(ink);
    // QPainter keeps its own copy of the pen, so it must be set again; later helpers that copy
    // pen_ pick up the new colour.
    painter_.setPen(pen_);
}

void Schematic::setPenWidth(qreal width)
{
    pen_.setWidthF(width);
    painter_.setPen(pen_);
}

void Schematic::wire(std::initializer_list<QPointF> points)
{
    // Consecutive points are joined into an open path, so closing a shape needs the first point
    // repeated, as dashedBox does.
    painter_.drawPolyline(QPolygonF(QList<QPointF>(points)));
}

void Schematic::dashed(std::initializer_list<QPointF> points)
{
    // A copy keeps pen_ unchanged; the 5-on, 3-off dash pattern is measured in pen widths of this
    // 1.5 pen, and flat caps keep the dashes from lengthening at their ends.
    QPen pen = pen_;
    pen.setWidthF(1.5);
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern({5, 3});
    pen.setCapStyle(Qt::FlatCap);
    painter_.save();
    painter_.setPen(pen);
    painter_.drawPolyline(QPolygonF(QList<QPointF>(points)));
    painter_.restore();
}

void Schematic::dashedBox(const QRectF& r)
{
    // topLeft appears again at the end because the polyline is open and would otherwise leave the
    // left side undrawn.
    dashed({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft(), r.topLeft()});
}

void Schematic::box(const QRectF& r)
{
    painter_.save();
    // The white fill covers anything drawn earlier under the box, so wires drawn before it are
    // hidden inside; restore brings back the empty brush.
    painter_.setBrush(Qt::white);
    painter_.drawRect(r);
    painter_.restore();
}

void Schematic::dot(QPointF at)
{
    kit::junction(painter_, at, 3.5);
}

void Schematic::terminal(QPointF c, qreal r)
{
    kit::terminal(painter_, c, r);
}

void Schematic::arrowHead(QPointF tip, QPointF from, qreal size)
{
    painter_.save();
    // The head is filled in the current ink and outlined with a 1-unit pen, so it looks the same
    // solid shape whatever pen width is current.
    painter_.setBrush(pen_.color());
    QPen thin = pen_;
    thin.setWidthF(1);
    painter_.setPen(thin);
    kit::arrowHeadBySpread(painter_, tip, from, size, 22);
    painter_.restore();
}

template <class Draw> void Schematic::along(QPointF a, QPointF b, qreal body, Draw draw)
{
    // Example: a (0,0), b (0,100), body 40 gives len 100 and start 30, so the leads run 0–30 and
    // 70–100 and draw() sees its origin at the body's start; a body longer than len makes start
    // negative and the leads overlap the body.
    const QLineF axis(a, b);
    const qreal len = axis.length();
    const qreal start = (len - body) / 2;
    painter_.save();
    painter_.translate(a);
    // QLineF::angle counts counter-clockwise on screen while rotate turns clockwise, so the
    // negation lines the local x axis up with a→b; a downward run has angle 270 and becomes a 90°
    // clockwise turn.
    painter_.rotate(-axis.angle());
    painter_.drawLine(QPointF(0, 0), QPointF(start, 0));
    painter_.drawLine(QPointF(start + body, 0), QPointF(len, 0));
    painter_.translate(start, 0);
    // The lambda runs inside this save/restore, so a brush it sets is undone afterwards.
    draw();
    painter_.restore();
}

void Schematic::resistor(QPointF a, QPointF b, qreal body)
{
    along(a, b, body, [&] {
        painter_.setBrush(Qt::white);
        // The body spans 0..body along the axis and 12 across, centred on the line, filled white.
        painter_.drawRect(QRectF(0, -6, body, 12));
    });
}

void Schematic::capacitor(QPointF a, QPointF b)
{
    // The gap is both the body length and the plate spacing, so each plate sits exactly at the end
    // of its lead.
    const qreal gap = 7;
    along(a, b, gap, [&] {
        painter_.drawLine(QPointF(0, -11), QPointF(0, 11));
        painter_.drawLine(QPointF(gap, -11), QPointF(gap, 11));
    });
}

void Schematic::diode(QPointF anode, QPointF cathode)
{
    const qreal body = 14;
    along(anode, cathode, body, [&] {
        // The filled triangle points from the anode end toward the bar at x = body, so swapping
        // the arguments reverses the diode.
        painter_.setBrush(pen_.color());
        painter_.drawPolygon(QPolygonF({QPointF(0, -8), QPointF(0, 8), QPointF(body, 0)}));
        painter_.drawLine(QPointF(body, -8), QPointF(body, 8));
    });
}

void Schematic::coil(QPointF a, QPointF b, qreal body)
{
    along(a, b, body, [&] {
        painter_.setBrush(Qt::white);
        painter_.drawRect(QRectF(0, -11, body, 22));
    });
}

void Schematic::contact(QPointF a, QPointF b, qreal body)
{
    along(a, b, body, [&] {
        // The blade leaves the line at its start and stops short of the fixed end.
        painter_.drawLine(QPointF(0, 0), QPointF(body - 2, -12));
        painter_.drawLine(QPointF(body, 0), QPointF(body, -5));
    });
}

void Schematic::pushButton(QPointF a, QPointF b, bool normallyClosed)
{
    const qreal body = 26;
    // Both variants use stubs at each lead end and differ only in where the bar crosses: at 6, on
    // the stub ends, when normally closed, or at 12, clear of them, when normally open; the stem
    // then rises to -14, where the last line adds a 14-unit push head.
    along(a, b, body, [&] {
        if (normallyClosed) {
            // Blade resting across the contacts, pushed away from them.
            painter_.drawLine(QPointF(0, 0), QPointF(0, 6));
            painter_.drawLine(QPointF(body, 0), QPointF(body, 6));
            painter_.drawLine(QPointF(-4, 6), QPointF(body + 4, 6));
            painter_.drawLine(QPointF(body / 2, 6), QPointF(body / 2, -14));
        } else {
            // Blade held off the contacts, pushed onto them.
            painter_.drawLine(QPointF(0, 0), QPointF(0, 6));
            painter_.drawLine(QPointF(body, 0), QPointF(body, 6));
            painter_.drawLine(QPointF(-4, 12), QPointF(body + 4, 12));
            painter_.drawLine(QPointF(body / 2, 12), QPointF(body / 2, -14));
        }
        painter_.drawLine(QPointF(body / 2 - 7, -14), QPointF(body / 2 + 7, -14));
    });
}

void Schematic::battery(QPointF plus, QPointF minus)
{
    const qreal body = 20;
    // Plates sit at 0, 6, 14 and 20, so the first long plate meets the plus lead and the last
    // short one the minus lead; argument order sets the polarity.
    along(plus, minus, body, [&] {
        // Two cells: long plate (+) then short plate (-).
        painter_.drawLine(QPointF(0, -16), QPointF(0, 16));
        painter_.drawLine(QPointF(6, -8), QPointF(6, 8));
        painter_.drawLine(QPointF(14, -16), QPointF(14, 16));
        painter_.drawLine(QPointF(20, -8), QPointF(20, 8));
    });
}

void Schematic::ground(QPointF top)
{
    // Hangs downward whatever it connects to: an 8-unit stem, then three bars 5 apart with
    // half-widths 12, 8 and 4.
    painter_.drawLine(top, top + QPointF(0, 8));
    for (int i = 0; i < 3; ++i) {
        const qreal half = 12 - i * 4;
        const qreal y = top.y() + 8 + i * 5;
        painter_.drawLine(QPointF(top.x() - half, y), QPointF(top.x() + half, y));
    }
}

void Schematic::breakLine(qreal x, qreal y0, qreal y1)
{
    QPolygonF zigzag;
    bool left = true;
    // Points alternate 4 either side of x every 8 units from y0, so the line may stop up to 8
    // short of y1, and y1 below y0 gives no points; y0 46 to y1 274 gives 29 points, the last at
    // 270.
    for (qreal y = y0; y <= y1; y += 8) {
        zigzag << QPointF(x + (left ? -4 : 4), y);
        left = !left;
    }
    QPen pen = pen_;
    pen.setWidthF(1.5);
    painter_.save();
    painter_.setPen(pen);
    painter_.drawPolyline(zigzag);
    painter_.restore();
}

void Schematic::interfaceConnector(qreal x, qreal top, qreal bottom, qreal halfWidth, bool captionBelow)
{
    // One break line each side of x bounds the strip; the caption sits 4 units beyond the chosen
    // edge, aligned so it grows away from the strip.
    breakLine(x - halfWidth, top, bottom);
    breakLine(x + halfWidth, top, bottom);
    const QString caption = QStringLiteral("I/F连接器");
    if (captionBelow)
        text({x, bottom + 4}, caption, heiFont(16, true), Qt::AlignHCenter | Qt::AlignTop);
    else
        text({x, top - 4}, caption, heiFont(16, true), Qt::AlignHCenter | Qt::AlignBottom);
}

void Schematic::twistedPair(qreal x0, qreal x1, qreal y0, qreal y1)
{
    // The oval chain is centred between x0 and x1 and between the rows, each oval 18 wide and 8
    // taller than the row gap so it overlaps both wires; x0 0, x1 100 give span 54 and start 23,
    // so the straight wires run 0–23 and 77–100.
    const qreal mid = (y0 + y1) / 2;
    const qreal h = std::abs(y1 - y0) + 8;
    const int ovals = 3;
    const qreal w = 18;
    const qreal span = ovals * w;
    const qreal start = (x0 + x1 - span) / 2;
    painter_.drawLine(QPointF(x0, y0), QPointF(start, y0));
    painter_.drawLine(QPointF(x0, y1), QPointF(start, y1));
    painter_.drawLine(QPointF(start + span, y0), QPointF(x1, y0));
    painter_.drawLine(QPointF(start + span, y1), QPointF(x1, y1));
    QPen thin = pen_;
    thin.setWidthF(1.5);
    painter_.save();
    painter_.setPen(thin);
    for (int i = 0; i < ovals; ++i)
        painter_.drawEllipse(QRectF(start + i * w, mid - h / 2, w, h));
    painter_.restore();
}

OpAmpPins Schematic::opAmp(QPointF topLeft, qreal width, qreal height, bool minusOnTop)
{
    const QPointF bottomLeft = topLeft + QPointF(0, height);
    const QPointF tip = topLeft + QPointF(width, height / 2);
    painter_.save();
    painter_.setBrush(Qt::white);
    painter_.drawPolygon(QPolygonF({topLeft, bottomLeft, tip}));
    painter_.restore();
    // Inputs sit at a quarter and three quarters of the height on the back edge, and the output at
    // the tip; minusOnTop swaps the sign labels and the returned pins together, so callers should
    // wire by OpAmpPins rather than by position.
    const QPointF upper = topLeft + QPointF(0, height * 0.25);
    const QPointF lower = topLeft + QPointF(0, height * 0.75);
    const QFont sign = latinFont(14, true);
    text(upper + QPointF(4, 0), minusOnTop ? QStringLiteral("−") : QStringLiteral("+"), sign,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(lower + QPointF(4, 0), minusOnTop ? QStringLiteral("+") : QStringLiteral("−"), sign,
         Qt::AlignLeft | Qt::AlignVCenter);
    return minusOnTop ? OpAmpPins{upper, lower, tip} : OpAmpPins{lower, upper, tip};
}

void Schematic::triangle(QPointF backMiddle, qreal length, qreal height, int dir)
{
    painter_.save();
    painter_.setBrush(Qt::white);
    painter_.drawPolygon(QPolygonF({backMiddle + QPointF(0, -height / 2), backMiddle + QPointF(0, height / 2),
                                    backMiddle + QPointF(dir * length, 0)}));
    painter_.restore();
}

void Schematic::bubble(QPointF at, qreal radius)
{
    terminal(at, radius);
}

TransistorPins Schematic::npn(QPointF c, int dir, bool drawBaseLead, int vdir)
{
    const qreal bar = 14;
    // For dir 1 the base ends 18 left of the bar; collector and emitter leave the bar 6 from its
    // centre and end 16 across and 20 along, and vdir chooses which one is above; only the bar
    // uses the 3-unit pen.
    const QPointF base = c - QPointF(dir * 18, 0);
    const QPointF collector = c + QPointF(dir * 16, -vdir * 20);
    const QPointF emitter = c + QPointF(dir * 16, vdir * 20);
    QPen thick = pen_;
    thick.setWidthF(3);
    painter_.save();
    painter_.setPen(thick);
    painter_.drawLine(c - QPointF(0, bar), c + QPointF(0, bar));
    painter_.restore();
    if (drawBaseLead)
        painter_.drawLine(base, c);
    painter_.drawLine(c + QPointF(0, -vdir * 6), collector);
    painter_.drawLine(c + QPointF(0, vdir * 6), emitter);
    arrowHead(emitter, c + QPointF(0, vdir * 6), 9);
    return {base, collector, emitter};
}

void Schematic::lightArrows(QPointF from, QPointF to)
{
    const QLineF axis(from, to);
    // normal is a 6-unit vector at right angles to from→to, so the two arrows stay 12 apart
    // whatever the direction.
    const QPointF normal = QLineF::fromPolar(6, axis.angle() + 90).p2();
    for (const QPointF offset : {normal, -normal}) {
        const QPointF a = from + offset;
        const QPointF b = to + offset;
        painter_.drawLine(a, b);
        arrowHead(b, a, 7);
    }
}

void Schematic::text(QPointF anchor, const QString& s, const QFont& font, Qt::Alignment align)
{
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(pen_.color());
    // fontMetrics is read after setFont so the measurement uses the requested font; then the
    // top-left moves by the width or height, Right before HCenter and Bottom before VCenter:
    // AlignRight|AlignBottom at (100,50) with 40×20 text starts it at (60,30).
    const QRectF bounds = painter_.fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, s);
    QPointF topLeft = anchor;
    if (align & Qt::AlignRight)
        topLeft.rx() -= bounds.width();
    else if (align & Qt::AlignHCenter)
        topLeft.rx() -= bounds.width() / 2;
    if (align & Qt::AlignBottom)
        topLeft.ry() -= bounds.height();
    else if (align & Qt::AlignVCenter)
        topLeft.ry() -= bounds.height() / 2;
    painter_.drawText(QRectF(topLeft, bounds.size()), Qt::AlignLeft | Qt::AlignTop, s);
    painter_.restore();
}

} // namespace sc::wiring
