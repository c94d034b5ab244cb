// Encoder pulse outputs: inside the drive a frequency divider feeds A and B, Z runs beside it;
// three line drivers drive the pairs 21/22, 48/49 and 23/24, and Z also drives the open
// collector on 19 (CZ), 13 being ground. On the receiving side three line receivers, each with
// a terminating resistor, take the pairs through a shielded twisted-pair cable tied to 13.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

constexpr qreal connectorX = 268, groundY = 312, czY = 362;
constexpr qreal pairHalf = 17;
constexpr qreal driverBack = 404, driverTip = 356, driverHalf = 26;
constexpr qreal receiverBack = 128, receiverTip = 82;

struct Channel {
    const char* output;   // what the receiver delivers
    const char* plusPin;  // + terminal of the pair
    const char* minusPin; // - terminal of the pair
    const char* plusName;
    const char* minusName;
    qreal y; // centre of the pair
};

const Channel channels[3] = {
    {"OA", "21", "22", "OA+", "OA−", 92},
    {"OB", "48", "49", "OB+", "OB−", 172},
    {"OZ", "23", "24", "OZ+", "OZ−", 252},
};

void drawTerminal(Schematic& s, qreal y, const char* number, const char* name)
{
    s.terminal({connectorX, y});
    s.text({connectorX, y - 7}, QString::fromLatin1(number), latinFont(13, true), Qt::AlignHCenter | Qt::AlignBottom);
    s.text({310, y - 3}, QString::fromUtf8(name), latinFont(13, true), Qt::AlignLeft | Qt::AlignBottom);
}

// Line driver pointing at the connector; its outputs leave the slanted sides, - through a bubble.
void drawDriver(Schematic& s, const Channel& c)
{
    const qreal top = c.y - pairHalf, bottom = c.y + pairHalf;
    s.triangle({driverBack, c.y}, driverBack - driverTip, 2 * driverHalf, -1);
    const qreal edgeX = driverTip + (driverBack - driverTip) * pairHalf / driverHalf;
    s.wire({{connectorX + 6, top}, {edgeX, top}});
    s.wire({{connectorX + 6, bottom}, {edgeX - 8, bottom}});
    s.bubble({edgeX - 4, bottom}, 4);
}

// Line receiver pointing away from the connector, terminating resistor across its inputs.
void drawReceiver(Schematic& s, const Channel& c)
{
    const qreal top = c.y - pairHalf, bottom = c.y + pairHalf;
    const qreal resistorX = 152;
    s.wire({{receiverBack, top}, {resistorX, top}});
    s.wire({{receiverBack, bottom}, {resistorX, bottom}});
    s.dot({resistorX, top});
    s.dot({resistorX, bottom});
    s.resistor({resistorX, top}, {resistorX, bottom}, 20);
    s.triangle({receiverBack, c.y}, receiverBack - receiverTip, 2 * driverHalf, -1);
    const QFont sign = latinFont(13, true);
    s.text({receiverBack - 3, top}, QStringLiteral("+"), sign, Qt::AlignRight | Qt::AlignVCenter);
    s.text({receiverBack - 3, bottom}, QStringLiteral("−"), sign, Qt::AlignRight | Qt::AlignVCenter);
    s.wire({{receiverTip, c.y}, {12, c.y}});
    s.arrowHead({12, c.y}, {30, c.y});
    s.text({20, c.y - 4}, QString::fromLatin1(c.output), latinFont(15, true), Qt::AlignLeft | Qt::AlignBottom);
}

void drawReceivingSide(Schematic& s)
{
    s.text({8, 4}, QStringLiteral("接收侧"), heiFont(17, true), Qt::AlignLeft | Qt::AlignTop);
    s.text({8, 26}, QStringLiteral("线接收器：标准芯片或相当电路"), heiFont(14), Qt::AlignLeft | Qt::AlignTop);
    s.dashedBox(QRectF(70, 52, 68, 230));
    const qreal shieldLeft = 168, shieldRight = 232, tieX = 200;
    for (const auto& c : channels) {
        drawReceiver(s, c);
        s.wire({{152, c.y - pairHalf}, {shieldLeft + 4, c.y - pairHalf}});
        s.wire({{152, c.y + pairHalf}, {shieldLeft + 4, c.y + pairHalf}});
        s.twistedPair(shieldLeft + 4, shieldRight - 4, c.y - pairHalf, c.y + pairHalf);
        s.wire({{shieldRight - 4, c.y - pairHalf}, {connectorX - 6, c.y - pairHalf}});
        s.wire({{shieldRight - 4, c.y + pairHalf}, {connectorX - 6, c.y + pairHalf}});
    }
    const qreal shieldBottom = channels[2].y + pairHalf + 14;
    s.dashedBox(QRectF(shieldLeft, channels[0].y - pairHalf - 14, shieldRight - shieldLeft,
                       shieldBottom - channels[0].y + pairHalf + 14));
    s.text({tieX - 6, shieldBottom + 4}, QStringLiteral("双绞屏蔽线"), heiFont(15, true), Qt::AlignRight | Qt::AlignTop);
    // Shield and the receivers' ground both on terminal 13.
    s.wire({{tieX, shieldBottom}, {tieX, groundY}});
    s.dot({tieX, groundY});
    s.wire({{12, groundY}, {connectorX - 6, groundY}});
    s.text({20, groundY - 4}, QStringLiteral("GND"), latinFont(15, true), Qt::AlignLeft | Qt::AlignBottom);
    s.wire({{12, czY}, {connectorX - 6, czY}});
    s.arrowHead({12, czY}, {30, czY});
    s.text({20, czY - 4}, QStringLiteral("CZ"), latinFont(15, true), Qt::AlignLeft | Qt::AlignBottom);
}

void drawDriveSide(Schematic& s)
{
    s.dashedBox(QRectF(306, 2, 218, 446));
    s.text({518, 6}, QStringLiteral("驱动器内部"), heiFont(17, true), Qt::AlignRight | Qt::AlignTop);
    s.text({312, 28}, QStringLiteral("线驱动器：标准芯片或相当电路"), heiFont(14), Qt::AlignLeft | Qt::AlignTop);
    s.dashedBox(QRectF(348, 52, 64, 230));

    for (const auto& c : channels) {
        drawTerminal(s, c.y - pairHalf, c.plusPin, c.plusName);
        drawTerminal(s, c.y + pairHalf, c.minusPin, c.minusName);
        drawDriver(s, c);
    }
    drawTerminal(s, groundY, "13", "GND");
    drawTerminal(s, czY, "19", "CZ");

    // Frequency divider delivering A and B; Z runs beside it.
    const QRectF divider(452, 66, 66, 124);
    const QFont phase = heiFont(14, true);
    for (int i = 0; i < 2; ++i) {
        const qreal y = channels[i].y;
        s.wire({{driverBack, y}, {divider.left(), y}});
        s.text({432, y - 3}, i == 0 ? QStringLiteral("A相") : QStringLiteral("B相"), phase,
               Qt::AlignHCenter | Qt::AlignBottom);
    }
    s.box(divider);
    s.text(divider.center(), QStringLiteral("分频\n电路"), heiFont(16, true), Qt::AlignCenter);
    const qreal zY = channels[2].y, zJunction = 432;
    s.wire({{520, zY}, {driverBack, zY}});
    s.text({488, zY - 3}, QStringLiteral("Z相"), phase, Qt::AlignHCenter | Qt::AlignBottom);
    s.dot({zJunction, zY});

    // Open collector on 19, emitter on ground 13.
    const TransistorPins t = s.npn({352, (groundY + czY) / 2}, -1, true, -1);
    s.wire({{zJunction, zY}, {zJunction, t.base.y()}, {t.base.x(), t.base.y()}});
    s.wire({{connectorX + 6, czY}, {t.collector.x(), czY}, t.collector});
    s.wire({{connectorX + 6, groundY}, {t.emitter.x(), groundY}, t.emitter});
    s.dot({t.emitter.x(), groundY});
    s.wire({{t.emitter.x(), groundY}, {400, groundY}});
    s.ground({400, groundY});
    s.text({t.base.x() + 8, czY + 8}, QStringLiteral("集电极开路"), heiFont(14), Qt::AlignLeft | Qt::AlignTop);

    s.interfaceConnector(connectorX, 52, 392, 30, true);
}

} // namespace

QImage drawPulseOutput(QSize size)
{
    Schematic s(size);
    drawReceivingSide(s);
    drawDriveSide(s);
    return s.finish();
}

} // namespace sc::wiring
