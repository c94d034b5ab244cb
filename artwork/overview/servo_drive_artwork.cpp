// The servo drive seen from the front at an angle, as a line drawing: display and keys at the top
// of the front panel, the terminal block under its cover on the left, monitor pins and the three
// connectors on the right, cooling fins on top and a ventilation grille on the side. Callouts on
// both sides name every part.
#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/seven_segment.h"
#include "artwork/overview/callout.h"
#include "artwork/overview/overview_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <vector>

namespace sc {
namespace {

// Every part of the drawing is placed in fixed pixels against this front panel. `depth` is the
// offset from a front edge to the matching back edge of the top and side faces, which recede up
// and to the right.
const QRect front(150, 78, 140, 408);
const QPoint depth(38, -26);

// One seven-segment digit with its decimal point, every segment lit.
void ledDigit(QPainter& p, QRect cell)
{
    // The right edge stays 4 pixels inside the cell to leave room for the decimal point. For cell
    // (166, 94, 18, 26): r = 179, the dot is at x 181–182, t = 97, b = 116, and the middle bar is
    // at 106.
    const int l = cell.left() + 2, r = cell.right() - 4, t = cell.top() + 3, b = cell.bottom() - 3;
    p.setPen(QPen(QColor(255, 40, 30), 2, Qt::SolidLine, Qt::FlatCap));
    kit::strokeDigit(p, {qreal(l), qreal(t), qreal(r), qreal(b), qreal((t + b) / 2)}, 1);
    p.fillRect(QRect(r + 2, b - 1, 2, 2), QColor(255, 40, 30));
}

// The faces are drawn back to front: bracket, top, fins, side and grille, then the white front
// face last so that it covers their edges. The +1 offsets are needed because QRect::right() is 150
// + 140 - 1 = 289, so the top and side faces start at x 290.
void body(QPainter& p)
{
    const QPen outline(Qt::black, 1.2);
    // Mounting bracket: a plate standing up behind the top, with a mounting slot.
    p.setPen(outline);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRect(205, 26, 106, 30));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(245, 33, 26, 8), 4, 4);

    // Top face with its cooling fins, then the side face with its grille.
    const QPolygon top{front.topLeft(), front.topRight() + QPoint(1, 0), front.topRight() + QPoint(1, 0) + depth,
                       front.topLeft() + depth};
    p.setBrush(QColor(225, 225, 225));
    p.drawPolygon(top);
    // x runs from 158 in steps of 11 while below 289, which gives 12 fins, each standing 7 pixels
    // above the top face along `depth`.
    for (int x = front.left() + 8; x < front.right(); x += 11) {
        const QPolygon fin{{x, front.top()}, QPoint(x, front.top()) + depth, QPoint(x, front.top() - 7) + depth,
                           {x, front.top() - 7}};
        p.setBrush(QColor(245, 245, 245));
        p.drawPolygon(fin);
    }
    const QPoint sideTop = front.topRight() + QPoint(1, 0);
    const QPolygon side{sideTop, sideTop + depth, QPoint(front.right() + 1, front.bottom()) + depth,
                        {front.right() + 1, front.bottom()}};
    p.setBrush(QColor(205, 205, 205));
    p.drawPolygon(side);
    p.setPen(QPen(QColor(120, 120, 120), 3, Qt::SolidLine, Qt::RoundCap));
    // y runs from 120 to 432 in steps of 12, which gives 27 slits, each starting 8 pixels right of
    // the front and running 0.6 of `depth` into the side face.
    for (int y = 120; y <= 440; y += 12) {
        const QPointF a(front.right() + 8, y), b = a + QPointF(depth) * 0.6;
        p.drawLine(a, b);
    }
    p.setPen(outline);
    p.setBrush(Qt::white);
    p.drawRect(front);
}

void displayAndKeys(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRect(162, 90, 116, 34));
    for (int i = 0; i < 6; ++i)
        ledDigit(p, QRect(166 + 18 * i, 94, 18, 26));

    // The index of each face is the key index that keyBottom and the keyLeader calls in
    // drawServoDrive use.
    const char* const faces[] = {"M", "S", "◀", "▲", "▼"};
    p.setFont(kit::heiFont(10));
    for (int i = 0; i < 5; ++i) {
        const QRect key(163 + 23 * i, 133, 19, 16);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(230, 230, 230));
        p.drawRoundedRect(key, 3, 3);
        p.drawText(key, Qt::AlignCenter, QString::fromUtf8(faces[i]));
    }
}

// Returns the key's horizontal middle and the row just below its bottom edge (133 + 16 = 149). Key
// 2, for example, gives (218, 150).
QPoint keyBottom(int i) { return {163 + 23 * i + 9, 150}; }

// The terminal block: 13 screw terminals in six groups, separated by ribs; returns each group's
// middle for its callout.
struct TerminalGroup {
    // One terminal row per entry; an empty string draws an unlabelled terminal.
    std::vector<const char*> names;
    int middleY = 0;
};

// The frame is always 13 rows of 18 pixels (y 205 to 439). The six groups passed in hold 3 + 2 + 2
// + 2 + 1 + 3 = 13 names, which fill it exactly. Rows are stacked down from y 205, and each group
// gets a rib under its last row.
void terminalBlock(QPainter& p, std::vector<TerminalGroup>& groups)
{
    const int left = 162, right = 210, pitch = 18;
    int y = 205;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRect(left, y, right - left, pitch * 13));
    const QFont f = kit::latinFont(8, true);
    for (auto& g : groups) {
        const int top = y;
        for (const char* name : g.names) {
            p.setFont(f);
            p.setPen(Qt::black);
            p.drawText(QRect(left + 2, y, 18, pitch), Qt::AlignCenter, QString::fromUtf8(name));
            const QPointF screw(right - 12, y + pitch / 2.0);
            p.setBrush(QColor(200, 200, 200));
            p.drawEllipse(screw, 6, 6);
            p.drawLine(screw + QPointF(-4, 4), screw + QPointF(4, -4));
            y += pitch;
        }
        // This is the integer midpoint of the group's rows. For the first group: (205 + 259) / 2 =
        // 232.
        g.middleY = (top + y) / 2;
        // Rib between groups.
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(left - 3, y, right, y);
        p.setPen(QPen(Qt::black, 1));
    }
}

// The fill is translucent (alpha 70), so the terminal block drawn before it still shows through.
void terminalCover(QPainter& p)
{
    p.setPen(QPen(QColor(40, 70, 110), 1.2));
    p.setBrush(QColor(150, 190, 230, 70));
    p.drawRoundedRect(QRect(156, 198, 60, 250), 3, 3);
    p.drawLine(158, 203, 214, 203); // hinge
    p.setBrush(QColor(150, 190, 230, 160));
    p.drawRect(QRect(176, 444, 20, 6)); // finger tab
}

void monitorPinsAndConnectors(QPainter& p)
{
    p.setFont(kit::latinFont(8));
    p.setPen(QPen(Qt::black, 1));
    // These three pins at x 272, y 208/222/236 are the exact targets of the monitor callouts in
    // drawServoDrive.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(272, 208 + 14 * i), 4, 4);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(272, 208 + 14 * i), 1.5, 1.5);
    }
    const struct {
        const char* name;
        QRect shell;
        int rows, pins;
    } connectors[] = {{"CN1", QRect(236, 252, 44, 20), 1, 4}, {"CN2", QRect(236, 290, 44, 56), 2, 10},
                      {"CN3", QRect(236, 360, 44, 34), 2, 5}};
    for (const auto& c : connectors) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawText(QPoint(c.shell.left(), c.shell.top() - 3), c.name);
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(c.shell, 3, 3);
        p.setBrush(QColor(180, 180, 180));
        const QRect inner = c.shell.adjusted(5, 4, -5, -4);
        p.drawRect(inner);
        p.setBrush(Qt::black);
        for (int r = 0; r < c.rows; ++r)
            for (int k = 0; k < c.pins; ++k) {
                // Pins are spread evenly over the inner rectangle. For CN1, the inner rectangle is
                // (241, 256, 34, 12), so its 4 pins sit at x 245.25, 253.75, 262.25 and 270.75, on
                // y 262.
                const double x = inner.left() + (k + 0.5) * inner.width() / c.pins;
                const double y = inner.top() + (r + 0.5) * inner.height() / c.rows;
                p.drawEllipse(QPointF(x, y), 1.3, 1.3);
            }
    }
}

void earthTerminal(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 200, 200));
    // The screw's left edge (178 - 7 = 171) is the target of the earth-terminal callout.
    p.drawEllipse(QPointF(178, 466), 7, 7);
    p.drawLine(174, 470, 182, 462);
    // Earth sign beside the screw.
    p.drawLine(196, 460, 196, 466);
    p.drawLine(190, 466, 202, 466);
    p.drawLine(192, 469, 200, 469);
    p.drawLine(194, 472, 198, 472);
}

} // namespace

QImage drawServoDrive(QSize size)
{
    QImage img = kit::canvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The cover is drawn after the terminal block so that it lies over it, and the callouts come
    // after every part so that their leaders lie on top.
    body(p);
    displayAndKeys(p);
    // The group order must match `meanings` below, which is indexed by the same position.
    std::vector<TerminalGroup> groups{{{"L1", "L2", "L3"}}, {{"r", "t"}},      {{"", ""}},
                                      {{"P", "B"}},         {{""}},            {{"U", "V", "W"}}};
    terminalBlock(p, groups);
    monitorPinsAndConnectors(p);
    earthTerminal(p);
    terminalCover(p);

    p.setFont(kit::heiFont(12));
    // Captions end 10 pixels left of the front (x 150), or start to the right of the side face's
    // back edge (290 + 38 = 328).
    const int leftEnd = 140, rightStart = 342;
    auto left = [&](int y, const char* text, QPoint target) {
        callout(p, {leftEnd, y}, CaptionSide::Left, QString::fromUtf8(text), {target});
    };
    auto right = [&](int y, const char* text, QPoint target) {
        callout(p, {rightStart, y}, CaptionSide::Right, QString::fromUtf8(text), {target});
    };

    left(36, "安装支架", {207, 36});
    left(107, "6位LED显示器", {164, 107});
    // Keys: each leader drops from its key and runs level to its caption, so none crosses another.
    const auto keyLeader = [&](int key, int y, CaptionSide side, const char* text) {
        const QPoint drop(keyBottom(key).x(), y);
        callout(p, {side == CaptionSide::Left ? leftEnd : rightStart, y}, side, QString::fromUtf8(text),
                {drop, keyBottom(key)});
    };
    keyLeader(0, 174, CaptionSide::Left, "模式键");
    keyLeader(1, 160, CaptionSide::Left, "设定键");
    keyLeader(4, 160, CaptionSide::Right, "▼ 选择参数");
    keyLeader(3, 172, CaptionSide::Right, "▲ 改变数据");
    keyLeader(2, 184, CaptionSide::Right, "◀ 移到高位");

    right(208, "转矩监视端子", {272, 208});
    right(222, "速度/位置偏差监视", {272, 222});
    right(236, "监视地线", {272, 236});
    right(262, "CN1 串行通讯接口", {280, 262});
    right(318, "CN2 用户I/F接线", {280, 318});
    right(377, "CN3 编码器接口", {280, 377});

    // There is one meaning per terminal group, in the same order as `groups`.
    const char* const meanings[] = {"主电源输入", "控制电源输入", "不可使用", "外接再生电阻", "不可使用", "接电机"};
    for (size_t g = 0; g < groups.size(); ++g)
        left(groups[g].middleY, meanings[g], {163, groups[g].middleY});
    // The target is one pixel inside the cover's left edge at x 156.
    left(440, "端子盖", {157, 436});
    left(466, "驱动器接地端子", {171, 466});
    return img;
}

} // namespace sc
