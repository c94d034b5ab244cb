// Drawing kit for the wiring diagrams: black line drawings on white, built from the usual
// circuit symbols. Two-terminal parts are drawn between two points on one axis; the leads fill
// whatever the body does not, so a diagram is laid out by its connection points alone.
#pragma once

#include "artwork/kit/fonts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <initializer_list>

namespace sc::wiring {

using kit::heiFont;   // Chinese captions
using kit::latinFont; // terminal names, numbers, values

struct OpAmpPins {
    QPointF minus, plus, out;
};

struct TransistorPins {
    QPointF base, collector, emitter;
};

class Schematic {
public:
    explicit Schematic(QSize size);
    // A picture whose page shows it squeezed more on one axis than the other: the drawing is laid
    // out on a canvas of the page's proportions and stretched into the stored pixels, so that
    // on the page its text and circles come out undistorted.
    Schematic(QSize size, QSizeF drawingSize);

    QImage finish(); // ends painting and hands over the picture
    QPainter& painter() { return painter_; }

    void setInk(const QColor& ink);
    void setPenWidth(qreal width);

    // Wires and outlines.
    void wire(std::initializer_list<QPointF> points);
    void dashed(std::initializer_list<QPointF> points);
    void dashedBox(const QRectF& box);
    void box(const QRectF& box);
    void dot(QPointF at); // junction
    void terminal(QPointF centre, qreal radius = 6); // open circle of a connector pin
    void arrowHead(QPointF tip, QPointF from, qreal size = 9);

    // Two-terminal parts between a and b (a and b on one horizontal or vertical line).
    void resistor(QPointF a, QPointF b, qreal body = 34);
    void capacitor(QPointF a, QPointF b);
    void diode(QPointF anode, QPointF cathode);
    void coil(QPointF a, QPointF b, qreal body = 40);     // relay or contactor coil
    void contact(QPointF a, QPointF b, qreal body = 26);  // normally open contact
    void pushButton(QPointF a, QPointF b, bool normallyClosed);
    void battery(QPointF plus, QPointF minus);

    // Ground symbol hanging from its connection point.
    void ground(QPointF top);

    // A connector cut out of its housing: a zigzag break line from y0 to y1.
    void breakLine(qreal x, qreal y0, qreal y1);
    // The drive's interface connector as a strip cut out between two break lines, captioned above.
    void interfaceConnector(qreal x, qreal top, qreal bottom, qreal halfWidth = 22, bool captionBelow = false);
    // A twisted pair between x0 and x1 on the rows y0 and y1, drawn as a chain of ovals.
    void twistedPair(qreal x0, qreal x1, qreal y0, qreal y1);

    OpAmpPins opAmp(QPointF inputSideTop, qreal width, qreal height, bool minusOnTop = true);
    // Triangle pointing right (dir 1) or left (dir -1) from the middle of its back edge.
    void triangle(QPointF backMiddle, qreal length, qreal height, int dir);
    void bubble(QPointF at, qreal radius = 4); // inverting output
    // NPN transistor: base lead from the left (dir 1) or from the right (dir -1) of its bar;
    // collector above and emitter below (vdir 1) or the other way up (vdir -1).
    TransistorPins npn(QPointF barCentre, int dir, bool drawBaseLead = true, int vdir = 1);
    // Two parallel arrows of light from one point towards another (opto-coupler, LED).
    void lightArrows(QPointF from, QPointF to);

    // Text placed by an anchor point and alignment (Qt::AlignLeft/Right/HCenter | Top/Bottom/VCenter).
    void text(QPointF anchor, const QString& text, const QFont& font, Qt::Alignment align);

private:
    // Draws the leads from a and b to a centred body of the given length, then runs draw in a
    // frame whose x axis runs from a to b, its origin at the start of the body.
    template <class Draw> void along(QPointF a, QPointF b, qreal body, Draw draw);

    QImage image_;
    QPainter painter_;
    QPen pen_;
};

} // namespace sc::wiring
