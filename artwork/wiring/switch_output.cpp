// Two switch outputs driving relays: the external control supply feeds two relay coils, each
// with a freewheeling diode and at most 50 mA; one output has its own + and - terminals, the
// other returns through the common COM- (41). Inside the drive each output is an opto-coupled
// transistor with a protective diode across it.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

constexpr qreal connectorX = 460, railY = 60, negativeY = 440;
constexpr qreal zspY = 174, almPlusY = 250, almMinusY = 320, comMinusY = 390;
constexpr qreal coilTop = 80, coilBottom = 140;

// A relay coil hanging from the positive rail at x, freewheeling diode beside it at diodeX.
void drawRelay(Schematic& s, qreal x, qreal diodeX, qreal outputY, bool railContinues)
{
    if (railContinues)
        s.dot({x, railY});
    s.wire({{x, railY}, {x, coilTop}});
    s.coil({x, coilTop}, {x, coilBottom}, 40);
    s.wire({{x, coilTop}, {diodeX, coilTop}});
    s.diode({diodeX, coilBottom}, {diodeX, coilTop});
    s.wire({{x, coilBottom}, {diodeX, coilBottom}});
    s.dot({x, coilTop});
    s.dot({x, coilBottom});
    s.wire({{x, coilBottom}, {x, outputY}, {connectorX - 6, outputY}});
    s.text({x + 16, (coilTop + coilBottom) / 2}, QStringLiteral("继电器"), heiFont(16), Qt::AlignLeft | Qt::AlignVCenter);
    // Current into the output, with its limit.
    const qreal arrowX = x + 24;
    s.arrowHead({arrowX + 8, outputY}, {arrowX - 8, outputY}, 11);
    s.text({x - 8, outputY - 4}, QStringLiteral("50mA以下"), heiFont(16, true), Qt::AlignRight | Qt::AlignBottom);
}

void drawSupplyAndRelays(Schematic& s)
{
    const QFont caption = heiFont(17, true);
    s.text({12, 6}, QStringLiteral("外部控制信号电源"), caption, Qt::AlignLeft | Qt::AlignTop);
    const QPointF plus(60, 238), minus(60, 282);
    s.wire({plus, {plus.x(), railY}, {330, railY}});
    s.battery(plus - QPointF(0, 2), minus + QPointF(0, 2));
    s.wire({minus, {minus.x(), negativeY}, {380, negativeY}});
    s.text({84, 232}, QStringLiteral("+"), latinFont(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    s.text({84, 288}, QStringLiteral("−"), latinFont(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    s.text({12, 30}, QStringLiteral("DC12～24V"), caption, Qt::AlignLeft | Qt::AlignTop);

    // The relay nearer the connector serves the upper terminal, so no wires cross.
    drawRelay(s, 330, 285, zspY, false);
    drawRelay(s, 200, 155, almPlusY, true);
    s.wire({{connectorX - 6, almMinusY}, {260, almMinusY}, {260, negativeY}});
    s.dot({260, negativeY});
    s.wire({{connectorX - 6, comMinusY}, {380, comMinusY}, {380, negativeY}});
}

void drawConnector(Schematic& s)
{
    s.interfaceConnector(connectorX, 124, 424);
    const QFont name = latinFont(15, true);
    const struct {
        const char* name;
        qreal y;
    } terminals[] = {{"ZSP", zspY}, {"ALM+", almPlusY}, {"ALM−", almMinusY}, {"COM−(41)", comMinusY}};
    for (const auto& t : terminals) {
        s.terminal({connectorX, t.y});
        s.text({connectorX - 30, t.y - 5}, QString::fromUtf8(t.name), name, Qt::AlignRight | Qt::AlignBottom);
    }
}

// Opto-coupled transistor between a collector line and an emitter line, protective diode across.
void drawOutputStage(Schematic& s, qreal collectorY, qreal emitterY)
{
    const qreal mid = (collectorY + emitterY) / 2, pinX = 620, guardX = 670;
    s.box(QRectF(532, mid - 24, 104, 48));
    s.diode({552, mid - 14}, {552, mid + 14});
    s.lightArrows({566, mid}, {590, mid});
    const TransistorPins t = s.npn({604, mid}, 1, false);
    s.wire({t.collector, {pinX, collectorY}, {guardX, collectorY}});
    s.wire({t.emitter, {pinX, emitterY}, {guardX, emitterY}});
    s.wire({{connectorX + 6, collectorY}, {pinX, collectorY}});
    s.dot({pinX, collectorY});
    s.dot({pinX, emitterY});
    s.diode({guardX, emitterY}, {guardX, collectorY});
}

void drawInsideDrive(Schematic& s)
{
    s.dashedBox(QRectF(500, 100, 208, 372));
    s.text({702, 466}, QStringLiteral("驱动器内部"), heiFont(17, true), Qt::AlignRight | Qt::AlignBottom);
    drawOutputStage(s, zspY, 236);
    s.dot({670, 236});
    s.wire({{670, 236}, {696, 236}, {696, comMinusY}, {connectorX + 6, comMinusY}});
    drawOutputStage(s, almPlusY, almMinusY);
    s.wire({{connectorX + 6, almMinusY}, {620, almMinusY}});
    s.text({604, 136}, QStringLiteral("光电耦合输出"), heiFont(16), Qt::AlignHCenter | Qt::AlignBottom);
}

} // namespace

QImage drawSwitchOutput(QSize size)
{
    Schematic s(size);
    drawSupplyAndRelays(s);
    drawConnector(s);
    drawInsideDrive(s);
    return s.finish();
}

} // namespace sc::wiring
