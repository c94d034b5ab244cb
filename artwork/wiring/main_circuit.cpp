// Main circuit: three-phase mains through breaker, noise filter and contactor to the drive's
// power terminals, the contactor's ON/OFF control circuit, the motor wired in blue to U, V, W,
// and the earth wiring: motor frame to the drive's case earth, drive and noise filter each to
// earth close under the drive, where the page still shows them on an 800 x 600 screen.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

const QColor motorBlue(0, 0, 230);

// Mains conductors, left to right; the rightmost feeds terminal L1 so none of them cross.
constexpr qreal lineL3 = 40, lineL2 = 65, lineL1 = 90;

// Rows from top to bottom.
constexpr qreal mainsIn = 36, breakerTop = 58, breakerBottom = 90;
constexpr qreal filterTop = 106, filterBottom = 148;
constexpr qreal rung = 188, parallelRung = 222, returnRung = 262;
constexpr qreal driveTop = 274, rowR = 290, rowT = 312;
constexpr qreal contactsTop = 324, contactsBottom = 356, mainsTurn = 366;
constexpr qreal rowL1 = 378, rowL2 = 400, rowL3 = 422;
constexpr qreal driveBottom = 450; // U, V, W and the earth terminals sit on this edge
constexpr qreal motorRow = 536;
constexpr qreal earthX = 14;                      // the noise filter's earth lead, down the left edge
constexpr qreal groundTap = driveBottom + 40;     // both earth symbols hang from this row

void drawMainsAndProtection(Schematic& s)
{
    s.text({20, 6}, QStringLiteral("三相 AC200V 电源"), heiFont(16, true), Qt::AlignLeft | Qt::AlignTop);
    for (qreal x : {lineL3, lineL2, lineL1}) {
        s.terminal({x, mainsIn}, 4);
        s.wire({{x, mainsIn + 4}, {x, breakerTop}});
        s.contact({x, breakerTop}, {x, breakerBottom});
        s.wire({{x, breakerBottom}, {x, contactsTop}});
        s.contact({x, contactsTop}, {x, contactsBottom});
        s.wire({{x, contactsBottom}, {x, mainsTurn}});
    }
    // Breaker: the three poles switch together.
    const qreal breakerMid = (breakerTop + breakerBottom) / 2;
    s.dashed({{lineL3 + 6, breakerMid}, {lineL1 + 12, breakerMid}});
    s.text({112, breakerMid}, QStringLiteral("无熔丝断路器"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);

    // Noise filter, its earth lead leaving on the left.
    const QRectF filter(25, filterTop, 80, filterBottom - filterTop);
    s.box(filter);
    s.text(filter.center(), QStringLiteral("NF"), latinFont(15, true), Qt::AlignCenter);
    s.text({112, filter.center().y()}, QStringLiteral("噪声滤波器"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);

    // Main contacts of the magnetic contactor.
    const qreal contactsMid = (contactsTop + contactsBottom) / 2;
    s.dashed({{lineL3 + 6, contactsMid}, {lineL1 + 12, contactsMid}});
    s.text({110, contactsMid}, QStringLiteral("MC 主触点"), heiFont(15), Qt::AlignLeft | Qt::AlignVCenter);
}

void drawControlCircuit(Schematic& s)
{
    const QFont label = latinFont(13, true);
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
    s.wire({{190, rung}, {190, parallelRung}});
    s.contact({190, parallelRung}, {250, parallelRung});
    s.wire({{250, parallelRung}, {250, rung}});
    s.text({220, parallelRung + 4}, QStringLiteral("MC"), label, Qt::AlignHCenter | Qt::AlignTop);
    s.wire({{250, rung}, {290, rung}});
    // Contactor coil with the surge absorber across it.
    s.coil({290, rung}, {380, rung});
    s.text({335, rung - 14}, QStringLiteral("MC 线圈"), heiFont(14), Qt::AlignHCenter | Qt::AlignBottom);
    s.dot({290, rung});
    s.dot({380, rung});
    s.wire({{290, rung}, {290, parallelRung}});
    s.resistor({290, parallelRung}, {336, parallelRung}, 26);
    s.capacitor({336, parallelRung}, {380, parallelRung});
    s.wire({{380, parallelRung}, {380, rung}});
    s.text({392, parallelRung}, QStringLiteral("浪涌吸收器"), heiFont(14), Qt::AlignLeft | Qt::AlignVCenter);
    s.wire({{380, rung}, {470, rung}, {470, returnRung}, {lineL1, returnRung}});
    s.dot({lineL1, returnRung});
}

struct DriveTerminal {
    const char* name;
    qreal y;
    qreal mains; // the conductor it is fed from
};

void drawDrive(Schematic& s)
{
    s.dashedBox(QRectF(280, driveTop, 246, driveBottom - driveTop));
    s.text({430, (driveTop + driveBottom) / 2}, QStringLiteral("伺服驱动器"), heiFont(20, true),
           Qt::AlignHCenter | Qt::AlignVCenter);

    const QFont name = latinFont(14, true);
    // Control power r, t branches off two conductors ahead of the contactor.
    const DriveTerminal control[] = {{"r", rowR, lineL3}, {"t", rowT, lineL1}};
    for (const auto& t : control) {
        s.dot({t.mains, t.y});
        s.wire({{t.mains, t.y}, {294, t.y}});
        s.terminal({300, t.y});
        s.text({312, t.y}, QString::fromLatin1(t.name), name, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const DriveTerminal power[] = {{"L1", rowL1, lineL1}, {"L2", rowL2, lineL2}, {"L3", rowL3, lineL3}};
    for (const auto& t : power) {
        s.wire({{t.mains, mainsTurn}, {t.mains, t.y}, {294, t.y}});
        s.terminal({300, t.y});
        s.text({312, t.y}, QString::fromLatin1(t.name), name, Qt::AlignLeft | Qt::AlignVCenter);
    }
    s.text({150, rowL1 - 4}, QStringLiteral("主电源"), heiFont(14), Qt::AlignLeft | Qt::AlignBottom);
    s.text({150, rowR - 4}, QStringLiteral("控制电源"), heiFont(14), Qt::AlignLeft | Qt::AlignBottom);
}

void drawMotorAndEarth(Schematic& s)
{
    const QFont name = latinFont(14, true);
    const QPointF motor(390, motorRow);
    const qreal radius = 36;

    // Motor wiring in blue, each drive terminal to its motor terminal one to one.
    s.setInk(motorBlue);
    s.setPenWidth(3);
    const struct {
        const char* name;
        qreal x;
        qreal atMotor;
    } phases[] = {{"U", 350, 372}, {"V", 390, 390}, {"W", 430, 408}};
    for (const auto& ph : phases)
        s.wire({{ph.x, driveBottom}, {ph.x, driveBottom + 24}, {ph.atMotor, driveBottom + 38},
                {ph.atMotor, motor.y() - radius + 4}});
    s.setPenWidth(2);
    s.setInk(Qt::black);
    for (const auto& ph : phases) {
        s.terminal({ph.x, driveBottom});
        s.text({ph.x, driveBottom - 10}, QString::fromLatin1(ph.name), name, Qt::AlignHCenter | Qt::AlignBottom);
    }
    s.terminal(motor, radius);
    s.text(motor, QStringLiteral("M"), latinFont(26, true), Qt::AlignCenter);
    s.text(motor - QPointF(radius + 10, 0), QStringLiteral("伺服电机"), heiFont(16, true),
           Qt::AlignRight | Qt::AlignVCenter);

    // Case earth terminals of the drive, grounded.
    const qreal earthA = 468, earthB = 502;
    s.text({(earthA + earthB) / 2, driveBottom - 10}, QStringLiteral("接地"), heiFont(14),
           Qt::AlignHCenter | Qt::AlignBottom);
    // Motor frame terminal E to the first one.
    s.wire({{motor.x() + radius, motor.y()}, {434, motor.y()}});
    s.wire({{446, motor.y()}, {earthA, motor.y()}, {earthA, driveBottom}});
    s.terminal({440, motor.y()}, 6);
    s.text({440, motor.y() + 10}, QStringLiteral("E"), name, Qt::AlignHCenter | Qt::AlignTop);
    // The second one to earth.
    s.wire({{earthB, driveBottom}, {earthB, groundTap}, {522, groundTap}, {522, groundTap + 12}});
    s.ground({522, groundTap + 12});
    // Noise filter earth down the left edge to earth at the same height: the page shows both
    // earth symbols, so the lead reads as ending in earth, not in nothing.
    const qreal filterEarth = filterBottom - 8;
    s.wire({{25, filterEarth}, {earthX, filterEarth}, {earthX, groundTap + 12}});
    s.ground({earthX, groundTap + 12});
    s.terminal({earthA, driveBottom});
    s.terminal({earthB, driveBottom});
}

} // namespace

QImage drawMainCircuit(QSize size)
{
    // Its page shows it at 8175 x 8970 twips, a little flatter than it is stored.
    Schematic s(size, QSizeF(size.width(), size.width() * 8970.0 / 8175));
    drawMainsAndProtection(s);
    drawControlCircuit(s);
    drawDrive(s);
    drawMotorAndEarth(s);
    return s.finish();
}

} // namespace sc::wiring
