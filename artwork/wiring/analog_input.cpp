// Analog inputs: three signal lines, each twisted with a GND line inside one shield, to
// terminals 14 to 18; inside the drive 14 enters an inverting amplifier through 20 kΩ, 16 and 18
// each pass a 10 kΩ / 6.8 kΩ divider and an RC filter into a follower; 15 and 17 are ground.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

constexpr qreal connectorX = 238, junctionX = 196, shieldLeft = 120, shieldRight = 188;
constexpr qreal row14 = 96, row15 = 126, row16 = 210, row17 = 240, row18 = 330, cwtlGround = 360;
constexpr qreal shieldTie = 398;

struct Pair {
    const char* signal;
    qreal signalY;
    qreal groundY;
};

void drawCable(Schematic& s)
{
    const Pair pairs[] = {{"SPR/TRQR", row14, row15}, {"CCWTL/TRQR", row16, row17}, {"CWTL", row18, cwtlGround}};
    // Each entry is one twisted pair: its signal name, the row of its signal line and the row of
    // its GND line. The third pair's GND runs on cwtlGround, which has no terminal of its own and
    // is joined to terminal 17 below.
    const QFont name = latinFont(15, true);
    for (const auto& p : pairs) {
        s.wire({{8, p.signalY}, {shieldLeft + 2, p.signalY}});
        s.wire({{8, p.groundY}, {shieldLeft + 2, p.groundY}});
        // The twist runs 8 past the shield's right edge, so the plain wires to the connector start
        // outside the dashed outline.
        s.twistedPair(shieldLeft + 2, shieldRight + 8, p.signalY, p.groundY);
        s.text({8, p.signalY - 5}, QString::fromLatin1(p.signal), name, Qt::AlignLeft | Qt::AlignBottom);
        s.text({8, p.groundY + 4}, QStringLiteral("GND"), name, Qt::AlignLeft | Qt::AlignTop);
    }
    // Only the five terminal rows continue to the connector; cwtlGround ends at the junction
    // column.
    for (qreal y : {row14, row15, row16, row17, row18})
        s.wire({{shieldRight + 8, y}, {connectorX - 6, y}});
    // The third pair's GND and the shield both return on terminal 17.
    s.wire({{shieldRight + 8, cwtlGround}, {junctionX, cwtlGround}});
    // The shield lead goes down to shieldTie, left to x 154 and back up to the shield outline's
    // bottom edge: cwtlGround + 26 = 386.
    s.wire({{junctionX, row17}, {junctionX, shieldTie}, {154, shieldTie}, {154, cwtlGround + 26}});
    s.dot({junctionX, row17});
    s.dot({junctionX, cwtlGround});
    // Height cwtlGround - row14 + 52 = 316 puts the outline from y 70 to 386, 26 clear of the
    // outermost lines at either end.
    s.dashedBox(QRectF(shieldLeft, row14 - 26, shieldRight - shieldLeft, cwtlGround - row14 + 52));
    s.text({8, shieldTie + 8}, QStringLiteral("双绞屏蔽线"), heiFont(16, true), Qt::AlignLeft | Qt::AlignTop);

    s.interfaceConnector(connectorX, 46, 420, 28);
    const QFont number = latinFont(15, true);
    const qreal rows[] = {row14, row15, row16, row17, row18};
    // Index i maps to terminal 14 + i, so rows 0 to 4 are labelled 14 to 18.
    for (int i = 0; i < 5; ++i) {
        s.terminal({connectorX, rows[i]});
        s.text({connectorX + 8, rows[i] - 6}, QString::number(14 + i), number, Qt::AlignLeft | Qt::AlignBottom);
    }
}

void drawInvertingStage(Schematic& s)
{
    // node is where the feedback parts tap the input line; out is the column where they rejoin the
    // amplifier output.
    const qreal node = 370, out = 488;
    s.wire({{connectorX + 6, row14}, {286, row14}});
    s.resistor({286, row14}, {350, row14});
    s.text({318, row14 + 9}, QStringLiteral("20kΩ"), latinFont(14, true), Qt::AlignHCenter | Qt::AlignTop);
    s.wire({{350, row14}, {396, row14}});
    const OpAmpPins amp = s.opAmp({396, row14 - 16}, 62, 64, true);
    s.wire({amp.plus, amp.plus - QPointF(14, 0)});
    s.ground(amp.plus - QPointF(14, 0));
    // Resistor and capacitor in the feedback path.
    s.dot({node, row14});
    // The rise from the node to y 34 crosses y 64, so the resistor at 64 and the capacitor at 34
    // sit in parallel between node and out.
    s.wire({{node, row14}, {node, 34}});
    s.resistor({node, 64}, {out, 64});
    s.capacitor({node, 34}, {out, 34});
    s.wire({{out, 34}, {out, amp.out.y()}});
    s.wire({{amp.out}, {546, amp.out.y()}});
    s.dot({out, amp.out.y()});
    s.dot({node, 64});
    s.dot({out, 64});
    s.arrowHead({552, amp.out.y()}, {540, amp.out.y()});
}

// Divider, RC filter and follower for one torque-limit input.
void drawFilterStage(Schematic& s, qreal y)
{
    const QFont value = latinFont(14, true);
    s.wire({{connectorX + 6, y}, {282, y}});
    s.resistor({282, y}, {342, y});
    s.text({312, y - 9}, QStringLiteral("10kΩ"), value, Qt::AlignHCenter | Qt::AlignBottom);
    s.wire({{342, y}, {358, y}});
    s.dot({358, y});
    // This is the 6.8 kΩ lower leg of the divider. It hangs from the tap at x 358 down to ground.
    s.resistor({358, y}, {358, y + 58}, 30);
    s.ground({358, y + 58});
    s.text({352, y + 30}, QStringLiteral("6.8kΩ"), value, Qt::AlignRight | Qt::AlignVCenter);
    // Series resistor of the RC filter. The wire on to 456 passes x 430, where the capacitor to
    // ground is dotted on.
    s.resistor({358, y}, {420, y}, 30);
    s.dot({430, y});
    s.wire({{420, y}, {456, y}});
    s.capacitor({430, y}, {430, y + 46});
    s.ground({430, y + 46});
    const OpAmpPins amp = s.opAmp({456, y - 16}, 60, 64, false);
    // Follower: output straight back to the inverting input.
    const qreal loop = y + 62;
    // The feedback loop runs 62 below the pair row, from the inverting input at x 446 round to the
    // output tap at x 530.
    s.wire({amp.minus, {446, amp.minus.y()}, {446, loop}, {530, loop}, {530, amp.out.y()}});
    s.wire({amp.out, {550, amp.out.y()}});
    s.dot({530, amp.out.y()});
    s.arrowHead({556, amp.out.y()}, {544, amp.out.y()});
}

void drawInsideDrive(Schematic& s)
{
    // The box spans x 274 to 566, enclosing all three stages; its caption sits inside the lower
    // right corner.
    s.dashedBox(QRectF(274, 14, 292, 420));
    s.text({560, 428}, QStringLiteral("驱动器内部"), heiFont(17, true), Qt::AlignRight | Qt::AlignBottom);
    // Terminals 15 and 17 are grounded straight inside the drive.
    for (qreal y : {row15, row17}) {
        s.wire({{connectorX + 6, y}, {292, y}});
        s.ground({292, y});
    }
    drawInvertingStage(s);
    // The two filter stages take the rows of terminals 16 and 18.
    drawFilterStage(s, row16);
    drawFilterStage(s, row18);
}

} // namespace

QImage drawAnalogInput(QSize size)
{
    Schematic s(size);
    drawCable(s);
    drawInsideDrive(s);
    return s.finish();
}

} // namespace sc::wiring
