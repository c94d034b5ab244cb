// One switch input: the external control supply feeds COM+ and COM-, a contact pulls the input
// terminal to the negative side; inside the drive COM+ drives the opto-coupler's diode through
// 4.7 kΩ, with a protective diode in reverse parallel, and the coupler's transistor passes it on.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

constexpr qreal comPlusY = 72, inputY = 156, comMinusY = 240;
constexpr qreal connectorX = 326;

void drawSupplyAndContact(Schematic& s)
{
    const QFont caption = heiFont(17, true);
    s.text({12, 10}, QStringLiteral("外部控制信号电源"), caption, Qt::AlignLeft | Qt::AlignTop);
    const QPointF plus(84, 138), minus(84, 174);
    s.wire({plus, {plus.x(), comPlusY}, {connectorX - 6, comPlusY}});
    s.battery(plus - QPointF(0, 8), minus + QPointF(0, 8));
    s.wire({minus, {minus.x(), comMinusY}, {connectorX - 6, comMinusY}});
    s.text({108, 132}, QStringLiteral("+"), latinFont(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    s.text({108, 180}, QStringLiteral("−"), latinFont(18, true), Qt::AlignLeft | Qt::AlignVCenter);
    s.text({12, 34}, QStringLiteral("DC12～24V"), caption, Qt::AlignLeft | Qt::AlignTop);

    // The switch contact between the negative side and the input terminal.
    const qreal x = 200;
    s.dot({x, comMinusY});
    s.wire({{x, comMinusY}, {x, 214}});
    s.contact({x, 214}, {x, 178});
    s.wire({{x, 178}, {x, inputY}, {connectorX - 6, inputY}});
    s.text({x + 18, 196}, QStringLiteral("开关"), heiFont(17), Qt::AlignLeft | Qt::AlignVCenter);

    const QFont name = latinFont(15, true);
    s.text({connectorX - 34, comPlusY - 6}, QStringLiteral("COM+"), name, Qt::AlignRight | Qt::AlignBottom);
    s.text({connectorX - 34, inputY - 6}, QStringLiteral("输入端子"), heiFont(17), Qt::AlignRight | Qt::AlignBottom);
    s.text({connectorX - 34, comMinusY - 6}, QStringLiteral("COM−"), name, Qt::AlignRight | Qt::AlignBottom);
}

void drawConnector(Schematic& s)
{
    s.interfaceConnector(connectorX, 46, 274);
    for (qreal y : {comPlusY, inputY, comMinusY})
        s.terminal({connectorX, y});
}

void drawInsideDrive(Schematic& s)
{
    s.dashedBox(QRectF(372, 22, 268, 278));
    s.text({632, 294}, QStringLiteral("驱动器内部"), heiFont(17, true), Qt::AlignRight | Qt::AlignBottom);

    // Opto-coupler: its diode fed from COM+ through 4.7 kΩ, returning through the input terminal.
    const qreal ledX = 520, guardX = 468;
    const QRectF coupler(500, 90, 108, 84);
    s.box(coupler);
    s.wire({{connectorX + 6, comPlusY}, {392, comPlusY}});
    s.resistor({392, comPlusY}, {462, comPlusY}, 40);
    s.text({427, comPlusY - 10}, QStringLiteral("4.7kΩ"), latinFont(16, true), Qt::AlignHCenter | Qt::AlignBottom);
    s.wire({{462, comPlusY}, {ledX, comPlusY}, {ledX, 100}});
    s.diode({ledX, 100}, {ledX, 146});
    s.wire({{ledX, 146}, {ledX, inputY}, {connectorX + 6, inputY}});
    s.lightArrows({532, 123}, {556, 123});
    const TransistorPins t = s.npn({570, 123}, 1, false);
    s.wire({t.collector, {t.collector.x(), 54}, {634, 54}});
    s.arrowHead({634, 54}, {600, 54});
    s.wire({t.emitter, {t.emitter.x(), 214}});
    s.ground({t.emitter.x(), 214});
    s.text({coupler.center().x(), coupler.bottom() + 4}, QStringLiteral("光电耦合器"), heiFont(17),
           Qt::AlignHCenter | Qt::AlignTop);
    s.text({634, 50}, QStringLiteral("至内部电路"), heiFont(17), Qt::AlignRight | Qt::AlignBottom);

    // Protective diode in reverse parallel with the coupler's diode.
    s.dot({guardX, inputY});
    s.wire({{guardX, inputY}, {guardX, 140}});
    s.diode({guardX, 140}, {guardX, 104});
    s.wire({{guardX, 104}, {guardX, comPlusY}});
    s.dot({guardX, comPlusY});
}

} // namespace

QImage drawSwitchInput(QSize size)
{
    Schematic s(size);
    drawSupplyAndContact(s);
    drawConnector(s);
    drawInsideDrive(s);
    return s.finish();
}

} // namespace sc::wiring
