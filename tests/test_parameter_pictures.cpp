// The card pictures as stored: the two Pr45 pulse diagrams differ only in trace B and show the
// right phase; the Pr58/59 diagram has its traces, guide lines and names where its description
// puts them.
#include <QImage>
#include <QTest>


namespace {

QImage stored(const QString& file)
{
    QImage img(":/assets/" + file);
    if (img.isNull())
        qFatal("cannot decode %s", qPrintable(file));
    return img.convertToFormat(QImage::Format_RGB32);
}

bool isNavy(QRgb p)
{
    return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) > 90 && qBlue(p) < 170;
}

// Black drawing (traces and texts), not the navy guides.
bool isInk(QRgb p)
{
    return qGray(p) < 128 && !isNavy(p);
}

// Level of a two-pixel trace at column x: 1 high, 0 low, -1 when neither or both rows are inked.
int level(const QImage& img, int x, int highRow, int lowRow)
{
    const bool high = isInk(img.pixel(x, highRow));
    const bool low = isInk(img.pixel(x, lowRow));
    return high == low ? -1 : high ? 1 : 0;
}

// The smallest rectangle holding every inked pixel of `area`.
QRect inkBox(const QImage& img, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool rowsEqual(const QImage& a, const QImage& b, int firstRow, int lastRow)
{
    for (int y = firstRow; y <= lastRow; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace

class ParameterPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Trace A and both letters are the same in both pictures; trace B is not.
    void pulseDiagramsDifferOnlyInTraceB()
    {
        const QImage notInverted = stored("frmPR45/Image1_0.bmp");
        const QImage inverted = stored("frmPR45/Image1_1.bmp");
        QCOMPARE(notInverted.size(), QSize(271, 140));
        QCOMPARE(inverted.size(), notInverted.size());
        QVERIFY(rowsEqual(notInverted, inverted, 0, 65)); // trace A with its letter
        QVERIFY(!rowsEqual(notInverted, inverted, 66, 139));
        const QRect letterB(0, 90, 30, 30);
        QCOMPARE(notInverted.copy(letterB), inverted.copy(letterB));
        QCOMPARE(inkBox(notInverted, QRect(0, 0, 30, 60)), QRect(QPoint(10, 24), QPoint(24, 42)));
        QCOMPARE(inkBox(notInverted, letterB), QRect(QPoint(13, 96), QPoint(25, 114)));
    }

    // Not inverted: B repeats A a quarter period (20 pixels) later, so A leads. Inverted: B is
    // the opposite of that at every point, so B leads. Swapped pictures would teach the reverse.
    void pulseDiagramsShowWhichPhaseLeads()
    {
        const QImage notInverted = stored("frmPR45/Image1_0.bmp");
        const QImage inverted = stored("frmPR45/Image1_1.bmp");
        for (int x = 70; x <= 250; x += 20) { // midway between edges
            const int a = level(notInverted, x - 20, 11, 51);
            QVERIFY2(a >= 0, qPrintable(QString("A unreadable at x %1").arg(x - 20)));
            QCOMPARE(level(inverted, x - 20, 11, 51), a);
            QCOMPARE(level(notInverted, x, 81, 121), a);
            QCOMPARE(level(inverted, x, 79, 119), 1 - a);
        }
        // Where the traces start and end.
        QCOMPARE(level(notInverted, 36, 11, 51), 0);
        QCOMPARE(level(notInverted, 255, 11, 51), 1);
        QCOMPARE(level(notInverted, 35, 81, 121), 1);
        QCOMPARE(level(notInverted, 255, 81, 121), 0);
        QCOMPARE(level(inverted, 35, 79, 119), 0);
        QCOMPARE(level(inverted, 255, 79, 119), 1);
        QVERIFY(!isInk(notInverted.pixel(34, 51)) && !isInk(notInverted.pixel(257, 11)));
    }

    // The command steps while the motor speed ramps: at the middle of each ramp the command has
    // already reached its new level and the motor speed lies between its two levels.
    void rampDiagramTraces_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("commandRow");  // top row of the speed command's level
        QTest::addColumn<int>("motorTop");    // the motor speed's ink lies within these rows
        QTest::addColumn<int>("motorBottom");
        QTest::newRow("at rest") << 125 << 74 << 174 << 175;
        QTest::newRow("accelerating") << 155 << 9 << 125 << 160;
        QTest::newRow("at speed") << 240 << 9 << 109 << 110;
        QTest::newRow("decelerating") << 326 << 69 << 125 << 155;
        QTest::newRow("stopped") << 400 << 69 << 169 << 170;
    }
    void rampDiagramTraces()
    {
        QFETCH(int, x);
        QFETCH(int, commandRow);
        QFETCH(int, motorTop);
        QFETCH(int, motorBottom);
        const QImage img = stored("frmPR58_59/Image1.bmp");
        QCOMPARE(img.size(), QSize(445, 245));
        QCOMPARE(inkBox(img, QRect(x, 0, 1, 90)), QRect(x, commandRow, 1, 2));
        const QRect motor = inkBox(img, QRect(x, 95, 1, 95));
        QVERIFY2(!motor.isEmpty() && motor.top() >= motorTop && motor.bottom() <= motorBottom,
                 qPrintable(QString("motor ink rows %1..%2").arg(motor.top()).arg(motor.bottom())));
    }

    // The four dashed guide lines are navy and reach down to row 220; the arrows between them at
    // row 205 are navy too; names and interval letters sit in their described boxes.
    void rampDiagramGuidesAndNames()
    {
        const QImage img = stored("frmPR58_59/Image1.bmp");
        for (int x : {132, 177, 301, 351}) {
            int navy = 0, white = 0;
            for (int y = 180; y <= 220; ++y)
                (isNavy(img.pixel(x, y)) ? navy : white) += 1;
            QVERIFY2(navy > 15 && white > 5, qPrintable(QString("guide at x %1: %2 navy, %3 gaps").arg(x).arg(navy).arg(white)));
            QVERIFY(!isNavy(img.pixel(x, 222)) && !isInk(img.pixel(x, 222)));
        }
        for (int x : {100, 125, 200, 215, 275, 295, 360, 400})
            QVERIFY2(isNavy(img.pixel(x, 205)), qPrintable(QString("arrow at x %1").arg(x)));
        QCOMPARE(inkBox(img, QRect(0, 20, 125, 40)), QRect(QPoint(6, 27), QPoint(118, 53)));
        QCOMPARE(inkBox(img, QRect(0, 125, 125, 40)), QRect(QPoint(8, 130), QPoint(121, 156)));
        QCOMPARE(inkBox(img, QRect(135, 185, 38, 35)), QRect(QPoint(140, 197), QPoint(168, 213)));
        QCOMPARE(inkBox(img, QRect(306, 185, 40, 35)), QRect(QPoint(313, 197), QPoint(340, 213)));
    }
};

QTEST_MAIN(ParameterPicturesTest)
#include "test_parameter_pictures.moc"
