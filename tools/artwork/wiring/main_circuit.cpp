// Main circuit: three-phase mains through breaker, noise filter and contactor to the drive's
// power terminals, the contactor's ON/OFF control circuit, the motor wired in blue to U, V, W,
// and the earth wiring of motor frame and noise filter to the drive's case earth terminals.
#include "schematic.h"
#include "wiring_pictures.h"

namespace sc::wiring {

namespace {

const QColor motorBlue(0, 0, 230);

// Mains conductors, left to right; the rightmost feeds terminal L1 so none of them cross.
constexpr qreal lineL3 = 40, lineL2 = 65, lineL1 = 90;

void drawMainsAndProtection(Schematic& s)
{
    const QFont caption = heiFont(16, true);
    s.text({20, 8}, QStringLiteral("三相 AC200V 电源"), caption, Qt::AlignLeft | Qt::AlignTop);
    for (qreal x : {lineL3, lineL2, lineL1}) {
        s.terminal({x, 40}, 4);
        s.wire({{x, 44}, {x, 68}});
        s.contact({x, 68}, {x, 102});
        s.wire({{x, 102}, {x, 348}});
        s.contact({x, 348}, {x, 382});
        s.wire({{x, 382}, {x, 396}});
    }
    // Breaker: the three poles switch together.
    s.dashed({{lineL3 + 6, 85}, {lineL1 + 12, 85}});
    s.text({112, 85}, QStringLiteral("无熔丝断路器"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);

    // Noise filter, its earth lead leaving on the left.
    s.box(QRectF(25, 120, 80, 48));
    s.text({65, 144}, QStringLiteral("NF"), latinFont(15, true), Qt::AlignCenter);
    s.text({112, 144}, QStringLiteral("噪声滤波器"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);

    // Main contacts of the magnetic contactor.
    s.dashed({{lineL3 + 6, 365}, {lineL1 + 12, 365}});
    s.text({110, 365}, QStringLiteral("MC 主触点"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);
}

void drawControlCircuit(Schematic& s)
{
    const QFont label = latinFont(13, true);
    const qreal rung = 210, parallel = 246, back = 292;
    s.dot({lineL3, rung});
    s.wire({{lineL3, rung}, {130, rung}});
    s.pushButton({130, rung}, {176, rung}, true);
    s.text({153, rung - 20}, QStringLiteral("OFF"), label, Qt::AlignHCenter | Qt::AlignBottom);
    s.wire({{176, rung}, {190, rung}});
    // ON button, held in by the contactor's own auxiliary contact.
    s.pushButton({190, rung}, {250, rung}, false);
    s.text({220, rung - 20}, QStringLiteral("ON"), label, Qt::AlignHCenter | Qt::AlignBottom);
    s.dot({190, rung});
    s.dot({250, rung});
    s.wire({{190, rung}, {190, parallel}});
    s.contact({190, parallel}, {250, parallel});
    s.wire({{250, parallel}, {250, rung}});
    s.text({220, parallel + 4}, QStringLiteral("MC"), label, Qt::AlignHCenter | Qt::AlignTop);
    s.wire({{250, rung}, {290, rung}});
    // Contactor coil with the surge absorber across it.
    s.coil({290, rung}, {380, rung});
    s.text({335, rung - 14}, QStringLiteral("MC 线圈"), heiFont(14), Qt::AlignHCenter | Qt::AlignBottom);
    s.dot({290, rung});
    s.dot({380, rung});
    s.wire({{290, rung}, {290, parallel}});
    s.resistor({290, parallel}, {336, parallel}, 26);
    s.capacitor({336, parallel}, {380, parallel});
    s.wire({{380, parallel}, {380, rung}});
    s.text({392, parallel}, QStringLiteral("浪涌吸收器"), heiFont(14), Qt::AlignLeft | Qt::AlignVCenter);
    s.wire({{380, rung}, {470, rung}, {470, back}, {lineL1, back}});
    s.dot({lineL1, back});
}

struct DriveTerminal {
    const char* name;
    qreal y;
    qreal mains; // the conductor it is fed from
};

void drawDrive(Schematic& s)
{
    const QRectF outline(280, 306, 246, 184);
    s.dashedBox(outline);
    s.text({430, 392}, QStringLiteral("伺服驱动器"), heiFont(20, true), Qt::AlignHCenter | Qt::AlignVCenter);

    const QFont name = latinFont(14, true);
    // Control power r, t branches off two conductors ahead of the contactor.
    const DriveTerminal control[] = {{"r", 322, lineL3}, {"t", 346, lineL1}};
    for (const auto& t : control) {
        s.dot({t.mains, t.y});
        s.wire({{t.mains, t.y}, {294, t.y}});
        s.terminal({300, t.y});
        s.text({312, t.y}, QString::fromLatin1(t.name), name, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const DriveTerminal power[] = {{"L1", 404, lineL1}, {"L2", 428, lineL2}, {"L3", 452, lineL3}};
    for (const auto& t : power) {
        s.wire({{t.mains, 396}, {t.mains, t.y}, {294, t.y}});
        s.terminal({300, t.y});
        s.text({312, t.y}, QString::fromLatin1(t.name), name, Qt::AlignLeft | Qt::AlignVCenter);
    }
    s.text({150, 400}, QStringLiteral("主电源"), heiFont(14), Qt::AlignLeft | Qt::AlignBottom);
    s.text({150, 318}, QStringLiteral("控制电源"), heiFont(14), Qt::AlignLeft | Qt::AlignBottom);
}

void drawMotorAndEarth(Schematic& s)
{
    const QFont name = latinFont(14, true);
    const qreal edge = 490; // bottom edge of the drive, where U, V, W and earth leave it
    const QPointF motor(370, 596);
    const qreal radius = 38;

    // Motor wiring in blue, each drive terminal to its motor terminal one to one.
    s.setInk(motorBlue);
    s.setPenWidth(3);
    const struct {
        const char* name;
        qreal x;
        qreal atMotor;
    } phases[] = {{"U", 330, 350}, {"V", 370, 370}, {"W", 410, 390}};
    for (const auto& ph : phases) {
        s.wire({{ph.x, edge}, {ph.x, 520}, {ph.atMotor, 536}, {ph.atMotor, motor.y() - radius + 4}});
    }
    s.setPenWidth(2);
    s.setInk(Qt::black);
    for (const auto& ph : phases) {
        s.terminal({ph.x, edge});
        s.text({ph.x, edge - 10}, QString::fromLatin1(ph.name), name, Qt::AlignHCenter | Qt::AlignBottom);
    }
    s.terminal(motor, radius);
    s.text(motor, QStringLiteral("M"), latinFont(26, true), Qt::AlignCenter);
    s.text(motor - QPointF(radius + 10, 0), QStringLiteral("伺服电机"), heiFont(16, true),
           Qt::AlignRight | Qt::AlignVCenter);

    // Case earth terminals of the drive, grounded.
    const qreal earthA = 460, earthB = 500;
    s.text({(earthA + earthB) / 2, edge - 10}, QStringLiteral("接地"), heiFont(14), Qt::AlignHCenter | Qt::AlignBottom);
    // Motor frame terminal E to the first one.
    s.wire({{motor.x() + radius, motor.y()}, {420, motor.y()}});
    s.wire({{430, motor.y()}, {earthA, motor.y()}, {earthA, edge}});
    s.terminal({424, motor.y()}, 6);
    s.text({424, motor.y() + 10}, QStringLiteral("E"), name, Qt::AlignHCenter | Qt::AlignTop);
    // Noise filter earth along the left and bottom edges to the second one.
    s.wire({{25, 160}, {12, 160}, {12, 648}, {earthB, 648}, {earthB, edge}});
    s.dot({earthB, 570});
    s.wire({{earthB, 570}, {520, 570}, {520, 582}});
    s.ground({520, 582});
    s.terminal({earthA, edge});
    s.terminal({earthB, edge});
}

} // namespace

QImage drawMainCircuit()
{
    Schematic s(538, 661);
    drawMainsAndProtection(s);
    drawControlCircuit(s);
    drawDrive(s);
    drawMotorAndEarth(s);
    return s.finish();
}

} // namespace sc::wiring
