// The whole system in colour on a white ground: the servo drive in the middle, the servo motor
// left of it on a blue and a black cable, the controller (a caption in a red frame) at the top left
// on a red cable, a notebook computer on the right on a green cable, and their captions.
// The page cuts off the top 13 rows and lays the close button over the top right corner, so
// nothing is drawn there.
#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/seven_segment.h"
#include "artwork/overview/overview_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace sc {
namespace {

const QColor redCable(220, 30, 30), blueCable(30, 80, 220), blackCable(30, 30, 30), greenCable(20, 150, 40);

void caption(QPainter& p, QPointF centreTop, const QString& text, const QColor& colour, int pixelSize)
{
    p.setFont(kit::heiFont(pixelSize));
    p.setPen(colour);
    p.drawText(QRectF(centreTop.x() - 150, centreTop.y(), 300, 80), Qt::AlignHCenter | Qt::AlignTop, text);
}

// A cable: a thick coloured curve with a plug at each end.
void cable(QPainter& p, const QColor& colour, QPointF from, QPointF c1, QPointF c2, QPointF to)
{
    QPainterPath path(from);
    path.cubicTo(c1, c2, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(150), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 90, 90));
    for (const QPointF& end : {from, to})
        p.drawRoundedRect(QRectF(end.x() - 5, end.y() - 5, 10, 10), 2, 2);
}

void controller(QPainter& p)
{
    const QRectF frame(24, 26, 176, 62);
    p.setPen(QPen(redCable, 3));
    p.setBrush(QColor(255, 245, 245));
    p.drawRect(frame);
    p.setPen(QColor(200, 0, 0));
    p.setFont(kit::heiFont(17, true));
    p.drawText(frame.adjusted(0, 6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8("上位控制器"));
    p.setFont(kit::heiFont(12));
    p.drawText(frame.adjusted(0, 0, 0, -8), Qt::AlignHCenter | Qt::AlignBottom, QString::fromUtf8("(PLC、定位单元等)"));
}

void drive(QPainter& p)
{
    const QRectF front(284, 112, 104, 214);
    const QPointF depth(22, -15);
    p.setPen(QPen(Qt::black, 1.2));
    QPolygonF top{front.topLeft(), front.topRight(), front.topRight() + depth, front.topLeft() + depth};
    p.setBrush(QColor(190, 196, 204));
    p.drawPolygon(top);
    for (double x = front.left() + 8; x < front.right(); x += 9)
        p.drawLine(QPointF(x, front.top()), QPointF(x, front.top()) + depth);
    QPolygonF side{front.topRight(), front.topRight() + depth, front.bottomRight() + depth, front.bottomRight()};
    p.setBrush(QColor(150, 158, 168));
    p.drawPolygon(side);
    QLinearGradient face(front.left(), 0, front.right(), 0);
    face.setColorAt(0, QColor(236, 239, 243));
    face.setColorAt(1, QColor(205, 210, 218));
    p.setBrush(face);
    p.drawRect(front);

    // Display with red digits, the keys under it.
    p.setBrush(QColor(25, 25, 25));
    p.drawRect(QRectF(front.left() + 10, front.top() + 12, front.width() - 20, 22));
    p.setPen(QPen(QColor(255, 50, 40), 1.6));
    for (int i = 0; i < 6; ++i) {
        const double x = front.left() + 15 + i * 13.5;
        const double t = front.top() + 16, b = front.top() + 30;
        kit::strokeDigit(p, {x, t, x + 8, b, (t + b) / 2}, 0.8);
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(90, 140, 200));
    for (int i = 0; i < 5; ++i)
        p.drawRoundedRect(QRectF(front.left() + 12 + i * 17, front.top() + 42, 13, 9), 2, 2);

    // Terminal block on the left, connectors on the right.
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(front.left() + 10, front.top() + 64, 30, 136));
    p.setBrush(QColor(215, 215, 215));
    for (int i = 0; i < 13; ++i)
        p.drawEllipse(QPointF(front.left() + 25, front.top() + 70 + i * 10), 3.5, 3.5);
    p.setBrush(QColor(50, 50, 50));
    for (const QRectF& c : {QRectF(front.left() + 56, front.top() + 70, 36, 16), QRectF(front.left() + 56, front.top() + 100, 36, 40),
                            QRectF(front.left() + 56, front.top() + 156, 36, 26)})
        p.drawRoundedRect(c, 3, 3);
}

void motor(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.2));
    // Shaft to the left, flange, finned black body, encoder cover at the right.
    QLinearGradient steel(0, 240, 0, 256);
    steel.setColorAt(0, QColor(150, 150, 150));
    steel.setColorAt(0.4, QColor(245, 245, 245));
    steel.setColorAt(1, QColor(120, 120, 120));
    p.setBrush(steel);
    p.drawRect(QRectF(28, 240, 46, 16));
    QLinearGradient flange(0, 196, 0, 300);
    flange.setColorAt(0, QColor(140, 140, 145));
    flange.setColorAt(0.4, QColor(230, 230, 235));
    flange.setColorAt(1, QColor(110, 110, 115));
    p.setBrush(flange);
    p.drawRect(QRectF(74, 196, 14, 104));
    QLinearGradient body(0, 204, 0, 292);
    body.setColorAt(0, QColor(40, 44, 50));
    body.setColorAt(0.35, QColor(110, 116, 126));
    body.setColorAt(1, QColor(25, 28, 32));
    p.setBrush(body);
    p.drawRect(QRectF(88, 204, 122, 88));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    for (double x = 96; x < 206; x += 8)
        p.drawLine(QPointF(x, 204), QPointF(x, 292));
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(flange);
    p.drawRoundedRect(QRectF(210, 212, 42, 72), 8, 8);
    // Two sockets on top: power near the flange, encoder near the cover.
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(116, 188, 26, 16));
    p.drawRect(QRectF(176, 192, 20, 12));
}

void notebook(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.2));
    // Screen, leaning back, showing a monitoring trace.
    const QPolygonF lid{{488, 140}, {624, 140}, {616, 246}, {480, 246}};
    p.setBrush(QColor(70, 70, 78));
    p.drawPolygon(lid);
    const QPolygonF screen{{496, 148}, {616, 148}, {609, 238}, {489, 238}};
    p.setBrush(QColor(20, 40, 110));
    p.drawPolygon(screen);
    p.setPen(QPen(QColor(120, 150, 200), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(494 - i * 0.2, 148 + i * 22.5), QPointF(613 - i * 0.2, 148 + i * 22.5));
    QPainterPath trace;
    trace.moveTo(498, 225);
    trace.cubicTo(520, 225, 525, 165, 548, 168);
    trace.lineTo(590, 168);
    trace.cubicTo(598, 168, 600, 225, 610, 225);
    p.setPen(QPen(QColor(255, 230, 60), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    // Keyboard base.
    p.setPen(QPen(Qt::black, 1.2));
    const QPolygonF base{{480, 246}, {616, 246}, {646, 292}, {452, 292}};
    p.setBrush(QColor(200, 202, 208));
    p.drawPolygon(base);
    p.setPen(QPen(QColor(120, 122, 130), 1));
    for (int row = 0; row < 4; ++row) {
        const double y = 252 + row * 8, inset = (292 - y) * 0.63;
        for (double x = 454 + inset + 6; x < 644 - inset - 6 + row; x += 11)
            p.drawRect(QRectF(x, y, 8, 5));
    }
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(QColor(170, 172, 180));
    p.drawRect(QRectF(452, 292, 194, 5));
}

} // namespace

QImage drawCircuitOverview(QSize size)
{
    QImage img = kit::canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    controller(p);
    // The machines and their cables sit lower, filling the ground under the controller.
    const QPointF lower(0, 26);
    p.translate(lower);
    motor(p);
    drive(p);
    notebook(p);

    // Controller to the user I/F connector: over the drive and down past its right side, so that
    // it enters the connector from the side, clear of the display and the keys. Motor power to
    // the terminal block, encoder to its connector (from below, clear of the drive's face),
    // computer to the serial connector.
    cable(p, redCable, QPointF(200, 60) - lower, {500, 24}, {462, 238}, {376, 238});
    cable(p, blueCable, {129, 190}, {129, 150}, {240, 330}, {309, 308});
    cable(p, blackCable, {186, 192}, {200, 150}, {340, 400}, {376, 288});
    cable(p, greenCable, {458, 268}, {430, 268}, {440, 190}, {376, 191});

    caption(p, {150, 318}, QString::fromUtf8("伺服电机"), Qt::black, 19);
    caption(p, {338, 342}, QString::fromUtf8("伺服驱动器"), Qt::black, 19);
    caption(p, {550, 306}, QString::fromUtf8("个人电脑"), Qt::black, 19);
    caption(p, {544, 336}, QString::fromUtf8("在电脑上用专用通讯软件\n对伺服进行监视和调整"), greenCable, 15);
    return img;
}

} // namespace sc
