// Encoder cable: the motor's encoder plug on the left (pins by letter), the cable in the middle
// (twisted pairs as ovals, shields as dashed outlines), the drive's encoder connector on the
// right (pins by number and signal name) with the regulator that feeds the encoder, and a scale
// that marks encoder side, cable and drive side.
#include "artwork/wiring/schematic.h"
#include "artwork/wiring/wiring_pictures.h"

namespace sc::wiring {

namespace {

struct EncoderLine {
    const char* plugPin;
    const char* drivePin;
    const char* signal;
    bool complement; // drawn with a bar over the signal name
};

// Top to bottom; each pair of rows is one twisted pair, frame ground runs alone below them.
const EncoderLine pairedLines[10] = {
    {"A", "11", "Z", false},  {"B", "12", "Z", true},   {"C", "13", "B", false}, {"D", "14", "B", true},
    {"E", "15", "A", false},  {"F", "16", "A", true},   {"G", "17", "RX", false}, {"H", "18", "RX", true},
    {"J", "2", "0V", false},  {"K", "1", "+5V", false},
};
const EncoderLine frameGround{"L", "20", "FG", false};

constexpr qreal plugPinX = 84, cableLeft = 130, cableRight = 372, drivePinX = 406;
constexpr qreal pairPitch = 72, pairGap = 30, firstRow = 76;

qreal rowY(int row)
{
    return firstRow + (row / 2) * pairPitch + (row % 2) * pairGap;
}
const qreal frameGroundY = rowY(9) + 56;

void drawPlugSide(Schematic& s, const EncoderLine& line, qreal y)
{
    s.terminal({plugPinX, y}, 6);
    s.text({58, y}, QString::fromLatin1(line.plugPin), latinFont(18, true), Qt::AlignHCenter | Qt::AlignVCenter);
}

void drawDriveSide(Schematic& s, const EncoderLine& line, qreal y)
{
    s.terminal({drivePinX, y}, 6);
    s.text({421, y}, QString::fromLatin1(line.drivePin), latinFont(17), Qt::AlignLeft | Qt::AlignVCenter);
    QFont name = latinFont(18, true);
    name.setOverline(line.complement);
    s.text({462, y}, QString::fromLatin1(line.signal), name, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawCable(Schematic& s)
{
    const QRectF plug(32, 54, 66, frameGroundY - 54 + 24);
    s.box(plug);
    const QRectF connector(392, 54, 60, frameGroundY - 54 + 24);
    s.box(connector);
    for (int pair = 0; pair < 5; ++pair) {
        const qreal top = rowY(2 * pair), bottom = rowY(2 * pair + 1);
        for (int row : {2 * pair, 2 * pair + 1}) {
            s.wire({{plugPinX + 6, rowY(row)}, {cableLeft, rowY(row)}});
            s.wire({{cableRight, rowY(row)}, {drivePinX - 6, rowY(row)}});
        }
        s.twistedPair(cableLeft, cableRight, top, bottom);
        // Each pair's own shield.
        s.dashedBox(QRectF(cableLeft + 30, top - 14, cableRight - cableLeft - 60, bottom - top + 28));
        drawPlugSide(s, pairedLines[2 * pair], top);
        drawPlugSide(s, pairedLines[2 * pair + 1], bottom);
        drawDriveSide(s, pairedLines[2 * pair], top);
        drawDriveSide(s, pairedLines[2 * pair + 1], bottom);
    }
    // The overall shield, tied to frame ground at the drive end.
    const QRectF overall(cableLeft + 18, firstRow - 24, cableRight - cableLeft - 36, rowY(9) - firstRow + 48);
    s.dashedBox(overall);
    s.wire({{overall.right() - 20, overall.bottom()}, {overall.right() - 20, frameGroundY}});
    s.dot({overall.right() - 20, frameGroundY});
    s.wire({{plugPinX + 6, frameGroundY}, {drivePinX - 6, frameGroundY}});
    drawPlugSide(s, frameGround, frameGroundY);
    drawDriveSide(s, frameGround, frameGroundY);
    s.text({cableLeft + 40, overall.bottom() + 4}, QStringLiteral("屏蔽层"), heiFont(16), Qt::AlignLeft | Qt::AlignTop);

    const QFont title = heiFont(18, true);
    s.text({65, 48}, QStringLiteral("编码器插头"), title, Qt::AlignHCenter | Qt::AlignBottom);
    s.text({(cableLeft + cableRight) / 2, 30}, QStringLiteral("双绞屏蔽电缆"), title, Qt::AlignHCenter | Qt::AlignBottom);
    s.text({452, 48}, QStringLiteral("驱动器编码器插座"), title, Qt::AlignHCenter | Qt::AlignBottom);
}

void drawRegulator(Schematic& s)
{
    const qreal zeroV = rowY(8), fiveV = rowY(9);
    const QRectF regulator(528, zeroV - 14, 58, fiveV - zeroV + 28);
    s.wire({{505, zeroV}, {regulator.left(), zeroV}});
    s.wire({{515, fiveV}, {regulator.left(), fiveV}});
    s.box(regulator);
    s.text(regulator.center(), QStringLiteral("稳压\n电源"), heiFont(16, true), Qt::AlignCenter);
    s.text({regulator.center().x(), regulator.top() - 4}, QStringLiteral("供编码器"), heiFont(16),
           Qt::AlignHCenter | Qt::AlignBottom);
}

void drawMotor(Schematic& s)
{
    const qreal plugBottom = frameGroundY + 24;
    // Encoder lead from the plug down into the encoder.
    s.setPenWidth(4);
    s.wire({{65, plugBottom}, {65, 494}});
    s.setPenWidth(2);
    const QRectF encoder(28, 494, 74, 56);
    const QRectF body(102, 486, 126, 72);
    s.box(body);
    s.box(encoder);
    s.box(QRectF(228, 515, 34, 14)); // shaft
    s.text(encoder.center(), QStringLiteral("编码器"), heiFont(16, true), Qt::AlignCenter);
    s.text(body.center(), QStringLiteral("伺服电机"), heiFont(18, true), Qt::AlignCenter);

    s.text({282, 488}, QStringLiteral("注：A～L 为编码器插头的"), heiFont(17), Qt::AlignLeft | Qt::AlignTop);
    s.text({282, 512}, QStringLiteral("　　端子符号。"), heiFont(17), Qt::AlignLeft | Qt::AlignTop);
}

void drawScale(Schematic& s)
{
    const qreal y = 582;
    const qreal marks[] = {16, 112, 392, 584};
    const char16_t* spans[] = {u"编码器侧", u"电缆", u"驱动器侧"};
    s.wire({{marks[0], y}, {marks[3], y}});
    for (qreal x : marks)
        s.wire({{x, y - 10}, {x, y + 10}});
    for (int i = 0; i < 3; ++i) {
        s.arrowHead({marks[i] + 1, y}, {marks[i] + 20, y}, 10);
        s.arrowHead({marks[i + 1] - 1, y}, {marks[i + 1] - 20, y}, 10);
        s.text({(marks[i] + marks[i + 1]) / 2, y + 14}, QString::fromUtf16(spans[i]), heiFont(18, true),
               Qt::AlignHCenter | Qt::AlignTop);
    }
}

} // namespace

QImage drawEncoderCable(QSize size)
{
    // Its page shows it at 7815 x 8370 twips, squeezed far more in height than in width.
    Schematic s(size, QSizeF(size.width(), size.width() * 8370.0 / 7815));
    drawCable(s);
    drawRegulator(s);
    drawMotor(s);
    drawScale(s);
    return s.finish();
}

} // namespace sc::wiring
