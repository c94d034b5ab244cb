// The six wiring diagrams' ink: black line drawings on white that stay clear of the picture's
// edges, with the motor wiring of the main circuit in blue.
#include "artwork/artwork.h"

#include <QTest>

#include <algorithm>

using namespace sc;

namespace {

bool isWhite(QRgb c)
{
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// Black, white or a grey between them (anti-aliased edges).
bool isNeutral(QRgb c)
{
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo <= 6;
}

bool isBlueInk(QRgb c)
{
    return qBlue(c) >= 150 && qRed(c) <= 110 && qGreen(c) <= 110;
}

void addPictureRows()
{
    QTest::addColumn<QString>("file");
    for (const auto& art : wiringArtwork())
        QTest::newRow(art.file.c_str()) << QString::fromStdString(art.file);
}

} // namespace

class TestWiringArtwork : public QObject {
    Q_OBJECT

private slots:
    void ink_data() { addPictureRows(); }

    // A line drawing: some ink but mostly white ground, nothing running off an edge (a clipped
    // caption or symbol would), and no colour except the main circuit's blue motor wiring.
    void ink()
    {
        QFETCH(QString, file);
        const auto all = wiringArtwork();
        const Artwork* art = findArtwork(all, file.toStdString());
        QVERIFY(art);
        const QImage img = art->draw().convertToFormat(QImage::Format_RGB32);
        const bool blueAllowed = file.startsWith("frm主回路/");

        long inked = 0, blue = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (isWhite(c))
                    continue;
                ++inked;
                const bool edge = x == 0 || y == 0 || x == img.width() - 1 || y == img.height() - 1;
                if (edge)
                    QFAIL(qPrintable(QString("ink on the picture's edge at %1,%2").arg(x).arg(y)));
                if (isBlueInk(c))
                    ++blue;
                else if (!isNeutral(c) && !blueAllowed)
                    QFAIL(qPrintable(QString("coloured pixel %1 at %2,%3").arg(c & 0xffffff, 6, 16, QChar('0')).arg(x).arg(y)));
            }
        const double share = double(inked) / (img.width() * img.height());
        QVERIFY2(share > 0.03 && share < 0.35, qPrintable(QString("ink covers %1 of the picture").arg(share)));
        if (blueAllowed)
            // Three motor leads, each well over a hundred pixels of 3-pixel line.
            QVERIFY2(blue > 3 * 100, qPrintable(QString("only %1 blue pixels").arg(blue)));
        else
            QCOMPARE(blue, 0L);
    }

    // On an 800 x 600 screen the main-circuit page shows the picture's top 639 rows (578 of the
    // 598 screen rows it is squeezed to, under the 22-row menu bar). The noise filter's earth
    // lead, the line down the left edge, must end in an earth symbol within them.
    void mainCircuitFilterEarthEndsOnScreen()
    {
        const auto all = wiringArtwork();
        const Artwork* art = findArtwork(all, "frm主回路/Image1.bmp");
        QVERIFY(art);
        const QImage img = art->draw().convertToFormat(QImage::Format_RGB32);
        const int visibleRows = 639;
        const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 100; };
        // The lead leaves the filter box's left side and turns down; find its column.
        int column = -1;
        for (int x = 2; x < 25 && column < 0; ++x)
            if (dark(x, 200) && dark(x, 260))
                column = x;
        QVERIFY2(column >= 0, "no earth lead down the left edge");
        int end = 200;
        while (end + 1 < img.height() && dark(column, end + 1))
            ++end;
        QVERIFY2(end < visibleRows, qPrintable(QString("the lead runs on to row %1").arg(end)));
        // An earth symbol hangs there: a bar across the lead, wider than the lead by far.
        int widest = 0;
        for (int y = end - 3; y <= std::min(end + 3, img.height() - 1); ++y) {
            int left = column, right = column;
            while (left > 0 && dark(left - 1, y))
                --left;
            while (right + 1 < img.width() && dark(right + 1, y))
                ++right;
            widest = std::max(widest, right - left + 1);
        }
        QVERIFY2(widest >= 18, qPrintable(QString("no earth symbol at the lead's end (row %1)").arg(end)));
    }
};

QTEST_MAIN(TestWiringArtwork)
#include "test_wiring_artwork.moc"
