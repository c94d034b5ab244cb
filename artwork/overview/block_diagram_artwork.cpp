// The drive's control structure as a two-colour block diagram. The page lays a white label over
// every word of it, so each block is drawn a few pixels clear of its label: the outline, the
// lines, arrows, switches and signs show around the labels, the diagram's own words lie under them.
#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/pixel_pen.h"
#include "artwork/kit/symbols.h"
#include "artwork/overview/block_diagram_layout.h"
#include "artwork/overview/overview_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace sc {
namespace {

using blockdiagram::blockAround;
using blockdiagram::labelArea;

enum class Towards { Left, Right, Up, Down };

// One-pixel black ink on white, no antialiasing, so every stroke survives the reduction to two colours.
class Ink {
public:
    explicit Ink(QPainter& painter) : p(painter) {}

    void hline(int x0, int x1, int y) { kit::hline(p, x0, x1, y, Qt::black); }
    void vline(int x, int y0, int y1) { kit::vline(p, x, y0, y1, Qt::black); }
    void frame(const QRect& r) { kit::frame(p, r, Qt::black); }
    void line(QPoint a, QPoint b) { p.drawLine(a, b); }

    // A filled arrowhead whose tip is at `tip`.
    void head(QPoint tip, Towards to)
    {
        static constexpr QPoint behind[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}; // Left, Right, Up, Down
        p.setBrush(Qt::black);
        kit::arrowHead(p, tip, tip + behind[int(to)], 7, 3);
    }
    // A straight horizontal or vertical arrow ending with its tip at `to`.
    void arrow(QPoint from, QPoint to)
    {
        if (from.y() == to.y()) {
            hline(from.x(), to.x(), to.y());
            head(to, to.x() > from.x() ? Towards::Right : Towards::Left);
        } else {
            vline(to.x(), from.y(), to.y());
            head(to, to.y() > from.y() ? Towards::Down : Towards::Up);
        }
    }
    void dot(QPoint c) { kit::fillPixels(p, c.x() - 1, c.y() - 1, c.x() + 1, c.y() + 1, Qt::black); }
    void terminal(QPoint c) { kit::terminal(p, c, 3); }
    void contact(QPoint c) { kit::terminal(p, c, 2); }
    // A summing point: a circle with a cross through it.
    void summing(QPoint c, int r)
    {
        p.setBrush(Qt::white);
        p.drawEllipse(c, r, r);
        const int d = r * 7 / 10;
        p.drawLine(c + QPoint(-d, -d), c + QPoint(d, d));
        p.drawLine(c + QPoint(-d, d), c + QPoint(d, -d));
    }
    void plus(QPoint c)
    {
        hline(c.x() - 2, c.x() + 2, c.y());
        vline(c.x(), c.y() - 2, c.y() + 2);
    }
    void minus(QPoint c) { hline(c.x() - 2, c.x() + 2, c.y()); }
    void dashedH(int x0, int x1, int y) { kit::dashedRow(p, x0, x1, y, Qt::black, 4, 2); }
    void dashedV(int x, int y0, int y1) { kit::dashedColumn(p, x, y0, y1, Qt::black, 4, 2); }
    // The diagram's own wording of an element, fitted into the area its label will cover.
    void words(const QRectF& area, const QString& text)
    {
        const QRectF inner = area.adjusted(1, 1, -1, -1);
        for (int px = 14; px >= 7; --px) {
            QFont font = kit::heiFont(px);
            font.setStyleStrategy(QFont::NoAntialias);
            p.setFont(font);
            const QRectF need = p.boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
            if (inner.contains(need))
                break;
        }
        p.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
    }

private:
    QPainter& p;
};

QPoint leftMid(const QRect& r, int y) { return {r.left() - 1, y}; }
QPoint rightMid(const QRect& r, int y) { return {r.right() + 1, y}; }

} // namespace

QImage drawBlockDiagram(QSize size)
{
    QImage img = kit::canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    Ink ink(p);

    // The diagram's own words, each where its label will lie.
    const struct {
        int label;
        const char* text;
    } words[] = {
        {0, "指令脉冲串"}, {1, "模拟速度指令"}, {2, "转矩指令"}, {3, "脉冲分倍频"}, {4, "A/D"},
        {5, "A/D"}, {6, "前馈放大"}, {7, "偏差计数器"}, {8, "位置环增益"}, {9, "控制方式切换"},
        {10, "速度环增益\n积分时间"}, {11, "转矩限制"}, {12, "转矩指令"}, {13, "长线驱动器"},
        {14, "长线驱动器"}, {15, "分频"}, {16, "速度检测"}, {17, "×4"}, {18, "反馈脉冲 A/B"},
        {19, "PA  PB"}, {20, "反馈脉冲 Z  PZ 1P/R"}, {22, "OA OB"}, {23, "OZ CZ"},
    };
    // The gain blocks carry a gain mark at their left (the page's labels cover it with the words).
    const auto gainMark = [&](QPoint c) {
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygon{{c.x() - 4, c.y() - 5}, {c.x() + 5, c.y()}, {c.x() - 4, c.y() + 5}});
    };
    for (const auto& w : words) {
        // Clipped to what the label hides, so no stroke of a word or mark shows beside its label.
        p.setClipRect(blockdiagram::hiddenPixels(w.label));
        QRectF area = labelArea(w.label);
        if (w.label == 6 || w.label == 8 || w.label == 10) {
            const QRectF strip(area.left(), area.top(), 14, area.height());
            if (w.label == 10) {
                gainMark(QPointF(strip.center().x(), strip.top() + strip.height() / 3).toPoint());
                gainMark(QPointF(strip.center().x(), strip.top() + strip.height() * 2 / 3).toPoint());
            } else {
                gainMark(strip.center().toPoint());
            }
            area.setLeft(strip.right());
        }
        ink.words(area, QString::fromUtf8(w.text));
        p.setClipping(false);
    }

    // Blocks, each clear of its label; the two line drivers sit between their output names,
    // which leaves room for a margin of one pixel only.
    const QRect divMul = blockAround(3, 3), adSpeed = blockAround(4, 3), adTorque = blockAround(5, 3);
    const QRect feedForward = blockAround(6, 3), deviation = blockAround(7, 3), posGain = blockAround(8, 3);
    const QRect modeBar = blockAround(9, 3), speedLoop = blockAround(10, 3), limiter = blockAround(11, 3);
    const QRect driverAB = blockAround(13, 1), driverZ = blockAround(14, 1), divider = blockAround(15, 3);
    const QRect speedDetect = blockAround(16, 3), times4 = blockAround(17, 3);
    for (const QRect& b : {divMul, adSpeed, adTorque, feedForward, deviation, posGain, speedLoop, limiter, driverAB,
                           driverZ, divider, speedDetect, times4})
        ink.frame(b);
    // The mode-switch bar: a double-ruled bar.
    ink.frame(modeBar);
    ink.frame(modeBar.adjusted(2, 2, -2, -2));

    // Position path: pulse train -> division/multiplication -> deviation counter -> position gain.
    const int yPos = deviation.center().y();
    const QPoint pulseIn(5, yPos);
    ink.terminal(pulseIn);
    ink.arrow(pulseIn + QPoint(4, 0), leftMid(divMul, yPos));
    ink.arrow(rightMid(divMul, yPos), leftMid(deviation, yPos));
    ink.plus(leftMid(deviation, yPos) + QPoint(-5, -6));
    ink.arrow(rightMid(deviation, yPos), leftMid(posGain, yPos));

    // Feed-forward from the same pulses, added after the position gain.
    const int xBranch = (divMul.right() + deviation.left()) / 2;
    const int yFeed = feedForward.center().y();
    ink.dot({xBranch, yPos});
    ink.vline(xBranch, yPos, yFeed);
    ink.arrow({xBranch, yFeed}, leftMid(feedForward, yFeed));
    const int sumR = 7;
    const QPoint posSum(posGain.right() + 22, yPos);
    ink.summing(posSum, sumR);
    ink.arrow(rightMid(posGain, yPos), posSum - QPoint(sumR + 1, 0));
    ink.plus(posSum + QPoint(-sumR - 5, -6));
    ink.hline(feedForward.right() + 1, posSum.x(), yFeed);
    ink.arrow({posSum.x(), yFeed}, posSum - QPoint(0, sumR + 1));
    ink.plus(posSum + QPoint(6, -sumR - 5));

    // Speed-reference switch: the position loop's output or the analog speed command.
    const int ySpeed = speedLoop.center().y();
    const QPoint sw1Pivot(posSum.x() + 56, ySpeed);
    const QPoint sw1Upper(sw1Pivot.x() - 26, yPos), sw1Lower(sw1Pivot.x() - 26, 2 * ySpeed - yPos);
    ink.hline(posSum.x() + sumR + 1, sw1Upper.x() - 3, yPos);
    // The analog line runs to the switch just above the empty area that Label1(21) covers.
    const int yAnalog = std::min(adSpeed.center().y(), int(labelArea(21).top()) - 1);
    const QPoint analogIn(5, yAnalog);
    ink.terminal(analogIn);
    ink.arrow(analogIn + QPoint(4, 0), leftMid(adSpeed, yAnalog));
    ink.hline(adSpeed.right() + 1, sw1Lower.x(), yAnalog);
    ink.vline(sw1Lower.x(), yAnalog, sw1Lower.y() + 3);
    ink.contact(sw1Upper);
    ink.contact(sw1Lower);
    ink.line(sw1Pivot, sw1Upper + QPoint(2, 1));
    ink.dot(sw1Pivot);

    // Speed summing point: reference minus the detected speed, then the speed loop.
    const QPoint speedSum((sw1Pivot.x() + speedLoop.left()) / 2, ySpeed);
    ink.summing(speedSum, sumR);
    ink.arrow(sw1Pivot, speedSum - QPoint(sumR + 1, 0));
    ink.plus(speedSum + QPoint(-sumR - 5, -6));
    ink.arrow(speedSum + QPoint(sumR + 1, 0), leftMid(speedLoop, ySpeed));
    ink.arrow({speedSum.x(), speedDetect.top() - 1}, speedSum + QPoint(0, sumR + 1));
    ink.minus(speedSum + QPoint(-6, sumR + 5));

    // Torque switch: the speed loop's output or the torque command, into the limiter.
    const int yLimit = limiter.center().y();
    const QPoint sw2Pivot(limiter.left() - 14, yLimit);
    const QPoint sw2Upper(sw2Pivot.x() - 26, ySpeed), sw2Lower(sw2Pivot.x() - 26, 2 * yLimit - ySpeed + 4);
    ink.hline(speedLoop.right() + 1, sw2Upper.x() - 3, ySpeed);
    // The torque command's name sits low over its A/D block, so its line enters below the name.
    const int yTorque = adTorque.center().y();
    const int yTorqueIn = std::max(yTorque, int(labelArea(2).bottom()) + 5);
    const QPoint torqueIn(5, yTorqueIn);
    ink.terminal(torqueIn);
    ink.arrow(torqueIn + QPoint(4, 0), leftMid(adTorque, yTorqueIn));
    ink.hline(adTorque.right() + 1, sw2Lower.x(), yTorque);
    ink.vline(sw2Lower.x(), yTorque, sw2Lower.y() + 3);
    ink.contact(sw2Upper);
    ink.contact(sw2Lower);
    ink.line(sw2Pivot, sw2Upper + QPoint(2, 1));
    ink.dot(sw2Pivot);
    ink.arrow(sw2Pivot, leftMid(limiter, yLimit));

    // The mode-switch bar works both switches (dashed links to their arms).
    const int yBar = modeBar.center().y();
    const QPoint arm1 = (sw1Pivot + sw1Upper) / 2, arm2 = (sw2Pivot + sw2Upper) / 2;
    ink.dashedH(arm1.x(), modeBar.left() - 1, yBar);
    ink.dashedV(arm1.x(), yBar, arm1.y() - 2);
    ink.dashedH(modeBar.right() + 1, arm2.x(), yBar);
    ink.dashedV(arm2.x(), yBar, arm2.y() - 2);

    // Torque command out at the right, under its name, to a terminal at the edge. Its arrowhead
    // sits mid-line: on an 800 x 600 screen the page cuts off the picture's last 25 or so columns.
    const int yOut = int(labelArea(12).bottom()) + 5;
    const QPoint torqueOut(size.width() - 6, yOut);
    ink.hline(limiter.right() + 1, torqueOut.x() - 4, yOut);
    ink.head({limiter.right() + 40, yOut}, Towards::Right);
    ink.terminal(torqueOut);

    // Encoder A/B pulses in at the right, under their name, into the times-four multiplier.
    const int yAB = times4.center().y();
    const QPoint abIn(size.width() - 6, yAB);
    ink.terminal(abIn);
    ink.arrow(abIn - QPoint(4, 0), rightMid(times4, yAB));
    // Multiplied pulses: to the speed detection, back to the deviation counter, and to the divider.
    const int xDetect = speedDetect.center().x(), xFeedback = deviation.center().x(), xDivide = divider.center().x();
    ink.hline(times4.left() - 1, xDivide, yAB);
    ink.dot({xDetect, yAB});
    ink.arrow({xDetect, yAB}, {xDetect, speedDetect.bottom() + 1});
    ink.dot({xFeedback, yAB});
    ink.arrow({xFeedback, yAB}, {xFeedback, deviation.bottom() + 1});
    ink.minus({xFeedback + 7, deviation.bottom() + 6});
    ink.arrow({xDivide, yAB}, {xDivide, divider.top() - 1});

    // Divided pulses to the upper line driver; its differential outputs leave at the left edge.
    const int yDivided = (std::max(divider.top(), driverAB.top()) + std::min(divider.bottom(), driverAB.bottom())) / 2;
    ink.arrow(leftMid(divider, yDivided), rightMid(driverAB, yDivided));
    for (int dy : {-6, 6}) {
        const int y = driverAB.center().y() + dy;
        ink.arrow(leftMid(driverAB, y), {2, y});
    }

    // Encoder Z pulse in at the right, under its name, straight to the lower line driver.
    const int yZ = driverZ.center().y();
    const QPoint zIn(size.width() - 6, yZ);
    ink.terminal(zIn);
    ink.arrow(zIn - QPoint(4, 0), rightMid(driverZ, yZ));
    for (int dy : {-5, 5}) {
        const int y = driverZ.center().y() + dy;
        ink.arrow(leftMid(driverZ, y), {2, y});
    }
    return img;
}

} // namespace sc
