/*
 * Draws the two product pictures as layered flat shapes, every position and size taken as a
 * fraction of the given box, so the same drawing works at any scale. Each public function saves
 * the painter on entry and restores it at the end, so the caller's pen, brush and transform come
 * back unchanged. Shapes are painted back to front, so each later part covers the edges of the
 * ones before it. roundShade and outline are shared by both functions for the cylindrical shading
 * and the dark edge colour.
 */
#include "artwork/splash/servo_hardware.h"

#include "artwork/kit/seven_segment.h"
#include "artwork/splash/splash_drawing.h"

#include <QLinearGradient>
#include <QPolygonF>

namespace sc::splash {
namespace {

// Across a round part lying on its side: light from above.
QLinearGradient roundShade(qreal top, qreal bottom, const QColor& c)
{
    // The gradient spans only the part's own top and bottom, so a thin shaft and a tall body each
    // get the full light-to-dark sweep across their own height.
    return kit::across(top, bottom, kit::paintedMetal(c));
}

const QColor outline(20, 22, 26);

} // namespace

void drawServoMotor(QPainter& p, const QRectF& box, const QColor& bodyColour)
{
    // Worked example, box (30, 122, 158, 62): shaftEnd = 52.12, flangeEnd = 67.92, bodyEnd =
    // 156.4, and the encoder cover runs from there to 188.
    const qreal x = box.left(), w = box.width(), h = box.height(), cy = box.center().y();
    const qreal shaftEnd = x + 0.14 * w, flangeEnd = shaftEnd + 0.1 * w, bodyEnd = x + 0.8 * w;
    const QColor steel(150, 155, 162);
    p.save();
    // The pen width floor of 0.6 keeps edges visible on small motors: h = 26 would give about 0.29
    // otherwise.
    p.setPen(QPen(outline, std::max(0.6, h / 90)));

    // Shaft with its key.
    p.setBrush(roundShade(cy - 0.11 * h, cy + 0.11 * h, steel));
    // The shaft reaches one unit past shaftEnd, under the flange that is painted over it next.
    p.drawRect(QRectF(x, cy - 0.11 * h, shaftEnd - x + 1, 0.22 * h));
    p.setBrush(QColor(60, 62, 68));
    p.drawRect(QRectF(x + 0.03 * w, cy - 0.11 * h, 0.06 * w, 0.05 * h));

    // Square flange, cast aluminium.
    p.setBrush(roundShade(box.top(), box.bottom(), QColor(140, 146, 154)));
    p.drawRoundedRect(QRectF(shaftEnd, box.top(), flangeEnd - shaftEnd, h), h * 0.04, h * 0.04);
    p.setBrush(roundShade(cy - 0.3 * h, cy + 0.3 * h, QColor(120, 126, 134)));
    p.drawRect(QRectF(shaftEnd - 0.015 * w, cy - 0.3 * h, 0.015 * w, 0.6 * h)); // spigot

    // Body, then the encoder cover with a rounded end.
    const qreal bodyH = 0.84 * h;
    p.setBrush(roundShade(cy - bodyH / 2, cy + bodyH / 2, bodyColour));
    p.drawRect(QRectF(flangeEnd, cy - bodyH / 2, bodyEnd - flangeEnd, bodyH));
    // Cooling ribs.
    p.setPen(QPen(QColor(0, 0, 0, 90), std::max(0.6, w / 200)));
    // The ribs start 0.05w into the body and stop short of 0.03w before its end, giving ten lines
    // at 0.05w spacing whatever the width.
    for (qreal rx = flangeEnd + 0.05 * w; rx < bodyEnd - 0.03 * w; rx += 0.05 * w)
        p.drawLine(QPointF(rx, cy - bodyH / 2 + 1), QPointF(rx, cy + bodyH / 2 - 1));
    // The ribs changed the pen, so the outline pen is set again before the cover.
    p.setPen(QPen(outline, std::max(0.6, h / 90)));
    const qreal capH = 0.74 * h;
    QPainterPath cap;
    // The rounded rectangle gets a plain rectangle over its left 0.05w so the end facing the body
    // is square; winding fill plus simplified() merge the two into one outline with no seam drawn
    // between them.
    cap.addRoundedRect(QRectF(bodyEnd, cy - capH / 2, box.right() - bodyEnd, capH), 0.1 * w, 0.25 * h);
    cap.addRect(QRectF(bodyEnd, cy - capH / 2, 0.05 * w, capH));
    cap.setFillRule(Qt::WindingFill);
    p.setBrush(roundShade(cy - capH / 2, cy + capH / 2, bodyColour.darker(120)));
    p.drawPath(cap.simplified());

    // Silver nameplate on the body and the connector on top near the back.
    QLinearGradient plate(0, cy - 0.1 * h, 0, cy + 0.22 * h);
    plate.setColorAt(0.0, QColor(235, 238, 242));
    plate.setColorAt(1.0, QColor(160, 166, 175));
    p.setBrush(plate);
    p.drawRect(QRectF(flangeEnd + 0.12 * w, cy - 0.08 * h, 0.26 * w, 0.26 * h));
    p.setPen(QPen(QColor(90, 95, 105), std::max(0.5, h / 120)));
    // Three engraved lines on the nameplate, the first shorter than the other two.
    for (int i = 1; i <= 3; ++i) {
        const qreal ly = cy - 0.08 * h + i * 0.065 * h;
        p.drawLine(QPointF(flangeEnd + 0.14 * w, ly), QPointF(flangeEnd + (i == 1 ? 0.3 : 0.35) * w, ly));
    }
    p.setPen(QPen(outline, std::max(0.6, h / 90)));
    // The connector sits wholly above the body's top edge, and its shading spans just its own
    // 0.16h height.
    p.setBrush(roundShade(cy - bodyH / 2 - 0.16 * h, cy - bodyH / 2, QColor(70, 72, 78)));
    p.drawRect(QRectF(bodyEnd - 0.16 * w, cy - bodyH / 2 - 0.16 * h, 0.13 * w, 0.16 * h));
    p.restore();
}

void drawServoDrive(QPainter& p, const QRectF& box, const QString& digits)
{
    const qreal x = box.left(), y = box.top(), w = box.width(), h = box.height();
    // Depth and rise set the oblique view: for a width of 88, depth is 29.92 and the side rises
    // 14.96 over it.
    const qreal depth = 0.34 * w, rise = 0.5 * depth;
    const qreal pen = std::max(0.6, h / 160);
    p.save();
    p.setPen(QPen(outline, pen));

    // Heat-sink side and top, seen at an angle.
    const QPolygonF side({QPointF(x + w, y), QPointF(x + w + depth, y - rise), QPointF(x + w + depth, y + h - rise),
                          QPointF(x + w, y + h)});
    QLinearGradient sideShade(x + w, 0, x + w + depth, 0);
    sideShade.setColorAt(0.0, QColor(95, 100, 108));
    sideShade.setColorAt(1.0, QColor(55, 58, 64));
    p.setBrush(sideShade);
    p.drawPolygon(side);
    p.setPen(QPen(QColor(25, 27, 31), pen));
    // Six fins at sevenths of the depth, each lifted by the same fraction of the rise so they
    // follow the slanted top and bottom edges.
    for (int i = 1; i < 7; ++i) { // fins
        const qreal fx = x + w + depth * i / 7.0, fy = y - rise * i / 7.0;
        p.drawLine(QPointF(fx, fy + 0.04 * h), QPointF(fx, fy + h - 0.04 * h));
    }
    p.setPen(QPen(outline, pen));
    const QPolygonF lid({QPointF(x, y), QPointF(x + depth, y - rise), QPointF(x + w + depth, y - rise), QPointF(x + w, y)});
    p.setBrush(QColor(120, 125, 133));
    p.drawPolygon(lid);

    // Front face: dark moulding, silver head strip.
    QLinearGradient face(x, y, x + w, y + h);
    face.setColorAt(0.0, QColor(78, 82, 90));
    face.setColorAt(1.0, QColor(34, 36, 40));
    p.setBrush(face);
    // The front face is drawn after the side and lid so it covers their shared left edges.
    p.drawRect(box);
    QLinearGradient strip(0, y, 0, y + 0.1 * h);
    strip.setColorAt(0.0, QColor(230, 233, 238));
    strip.setColorAt(1.0, QColor(150, 156, 165));
    p.setBrush(strip);
    p.drawRect(QRectF(x, y, w, 0.1 * h));
    drawEmblem(p, QPointF(x + 0.14 * w, y + 0.05 * h), 0.035 * h, QColor(20, 70, 180));

    // Display window and its four keys.
    kit::drawSevenSegmentWindow(p, QRectF(x + 0.12 * w, y + 0.14 * h, 0.76 * w, 0.11 * h), digits, QColor(255, 40, 30));
    p.setPen(QPen(outline, pen));
    // Keys start at 0.12, 0.32, 0.52 and 0.72 of the width, each 0.15w wide, so the last ends at
    // 0.87w, inside the display window's span of 0.12 to 0.88.
    for (int k = 0; k < 4; ++k) {
        QLinearGradient key(0, y + 0.28 * h, 0, y + 0.33 * h);
        key.setColorAt(0.0, QColor(210, 214, 220));
        key.setColorAt(1.0, QColor(120, 125, 133));
        p.setBrush(key);
        p.drawRoundedRect(QRectF(x + (0.12 + k * 0.2) * w, y + 0.28 * h, 0.15 * w, 0.05 * h), 1.5, 1.5);
    }

    // Signal connectors: dark recesses with a row of pins.
    for (int c = 0; c < 2; ++c) {
        const QRectF socket(x + 0.5 * w, y + (0.4 + c * 0.17) * h, 0.38 * w, 0.13 * h);
        p.setBrush(QColor(14, 15, 18));
        p.drawRoundedRect(socket, 1.5, 1.5);
        p.setPen(QPen(QColor(170, 150, 80), std::max(0.6, w / 90)));
        for (int i = 0; i < 5; ++i) {
            // Pin positions (i + 0.8) / 6 put the five pins from about 0.13 to 0.8 of the socket
            // width.
            const qreal px = socket.left() + socket.width() * (i + 0.8) / 6.0;
            p.drawLine(QPointF(px, socket.top() + socket.height() * 0.3), QPointF(px, socket.bottom() - socket.height() * 0.3));
        }
        // The pin pen stays set after the loop over pins, so the outline pen is restored before
        // the next socket is drawn.
        p.setPen(QPen(outline, pen));
    }

    // Main terminal block: a column of screws under a clear cover.
    p.setBrush(QColor(22, 23, 27));
    p.drawRect(QRectF(x + 0.1 * w, y + 0.4 * h, 0.3 * w, 0.5 * h));
    // Seven screws from 0.44h at 0.068h steps; the last sits at about 0.85h, inside the block that
    // ends at 0.9h.
    for (int i = 0; i < 7; ++i) {
        const QPointF screw(x + 0.25 * w, y + 0.44 * h + i * 0.068 * h);
        // The screw radius takes the smaller of two limits: for an 88 by 134 front, 0.026h (about
        // 3.5) wins over 0.07w (about 6.2).
        drawShadedBall(p, screw, std::min(0.07 * w, 0.026 * h), QColor(170, 170, 175));
        p.setPen(QPen(QColor(40, 40, 44), std::max(0.5, w / 120)));
        const qreal r = std::min(0.05 * w, 0.018 * h);
        p.drawLine(screw - QPointF(r, 0), screw + QPointF(r, 0));
        p.setPen(QPen(outline, pen));
    }

    // Vent slots along the bottom.
    p.setPen(QPen(QColor(10, 10, 12), std::max(0.8, h / 120)));
    // Six slots from 0.5w at 0.065w steps end at 0.825w, inside the front face.
    for (int i = 0; i < 6; ++i) {
        const qreal vx = x + 0.5 * w + i * 0.065 * w;
        p.drawLine(QPointF(vx, y + 0.8 * h), QPointF(vx, y + 0.93 * h));
    }
    p.restore();
}

} // namespace sc::splash
