// The splash screen's pictures: shaded drawings, the title picture's opening lying under the
// animation display once stretched, and four distinct robot arm poses.
#include "artwork/artwork.h"
#include "tools/image_writer/picture_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace sc;

namespace {

QImage decode(const QByteArray& bytes, QString* error = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QImage img = reader.read();
    if (error)
        *error = reader.errorString();
    return img;
}

QImage drawnAndStored(const std::string& file, PictureFormat* format = nullptr)
{
    const auto all = splashArtwork();
    const Artwork* art = findArtwork(all, file);
    if (!art)
        return {};
    if (format)
        *format = art->format;
    return decode(encodePicture(art->draw(), art->format)).convertToFormat(QImage::Format_RGB32);
}

bool isBlack(QRgb c)
{
    return qRed(c) < 12 && qGreen(c) < 12 && qBlue(c) < 12;
}

// The white enamel of the arm against the dark studio.
QImage armMask(const QImage& img)
{
    QImage mask(img.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            mask.scanLine(y)[x] = qGray(img.pixel(x, y)) > 150 ? 255 : 0;
    return mask;
}

// Centre of the base's foot: the mean x of the bright pixels in a row through it.
double footCentre(const QImage& mask)
{
    const int row = mask.height() - 20;
    double sum = 0;
    int count = 0;
    for (int x = 0; x < mask.width(); ++x)
        if (mask.constScanLine(row)[x]) {
            sum += x;
            ++count;
        }
    return count ? sum / count : -1;
}

} // namespace

class TestSplashArtwork : public QObject {
    Q_OBJECT

private slots:
    void shadedPictures_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto& art : splashArtwork())
            QTest::newRow(art.file.c_str()) << QString::fromStdString(art.file);
    }
    // Shaded drawings, not flat fills: as stored (256 colours at most), many colours are in use.
    void shadedPictures()
    {
        QFETCH(QString, file);
        const QImage stored = drawnAndStored(file.toStdString());
        QVERIFY(!stored.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < stored.height(); ++y)
            for (int x = 0; x < stored.width(); ++x)
                colours.insert(stored.pixel(x, y));
        QVERIFY2(colours.size() >= 64, qPrintable(QString("only %1 colours").arg(colours.size())));
    }

    // Imgmain (3840, 2760, 4290 x 3225 twips: x 256..542, y 184..399 on the 800 x 600 screen) must
    // cover the title picture's black opening to within a pixel once 640 x 453 is stretched to
    // 800 x 600. The opening is measured in the stored picture: the black rectangle round the
    // display's centre, bounded on every side by the grey frame.
    void titleOpeningLiesUnderTheDisplay()
    {
        const QImage title = drawnAndStored("show1/Image1.bmp");
        QCOMPARE(title.size(), QSize(640, 453));
        const double sx = 640.0 / 800.0, sy = 453.0 / 600.0;
        const QRectF display(3840 / 15.0, 2760 / 15.0, 4290 / 15.0, 3225 / 15.0);
        const int cx = int(display.center().x() * sx), cy = int(display.center().y() * sy);
        QVERIFY(isBlack(title.pixel(cx, cy)));

        int left = cx, right = cx, top = cy, bottom = cy; // inclusive
        while (left > 0 && isBlack(title.pixel(left - 1, cy)))
            --left;
        while (right < title.width() - 1 && isBlack(title.pixel(right + 1, cy)))
            ++right;
        while (top > 0 && isBlack(title.pixel(cx, top - 1)))
            --top;
        while (bottom < title.height() - 1 && isBlack(title.pixel(cx, bottom + 1)))
            ++bottom;
        const QRect opening(QPoint(left, top), QPoint(right, bottom));

        // All black inside, and a frame (no black) on the ring just outside it.
        for (int y = opening.top(); y <= opening.bottom(); ++y)
            for (int x = opening.left(); x <= opening.right(); ++x)
                QVERIFY2(isBlack(title.pixel(x, y)), qPrintable(QString("not black at %1,%2").arg(x).arg(y)));
        const QRect ring = opening.adjusted(-1, -1, 1, 1);
        for (int x = ring.left(); x <= ring.right(); ++x)
            for (int y : {ring.top(), ring.bottom()})
                QVERIFY2(qGray(title.pixel(x, y)) > 40, qPrintable(QString("frame missing at %1,%2").arg(x).arg(y)));
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x : {ring.left(), ring.right()})
                QVERIFY2(qGray(title.pixel(x, y)) > 40, qPrintable(QString("frame missing at %1,%2").arg(x).arg(y)));

        // Pixel edges stretched to the screen against the display's edges.
        const double screenLeft = opening.left() / sx, screenRight = (opening.right() + 1) / sx;
        const double screenTop = opening.top() / sy, screenBottom = (opening.bottom() + 1) / sy;
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };
        const QString seen = QString("opening %1..%2 x %3..%4 on screen")
                                 .arg(screenLeft).arg(screenRight).arg(screenTop).arg(screenBottom);
        QVERIFY2(near(screenLeft, display.left()), qPrintable(seen));
        QVERIFY2(near(screenRight, display.right()), qPrintable(seen));
        QVERIFY2(near(screenTop, display.top()), qPrintable(seen));
        QVERIFY2(near(screenBottom, display.bottom()), qPrintable(seen));
    }

    // The four frames are one arm in four poses: compare the white arm above the foot, with the
    // pictures aligned on the base so that only the pose can make them differ.
    void robotPosesDiffer()
    {
        QList<QImage> masks;
        QList<double> feet;
        for (int pose = 1; pose <= 4; ++pose) {
            const QImage img = drawnAndStored("show1/Image2_" + std::to_string(pose) + ".bmp");
            QVERIFY(!img.isNull());
            masks.append(armMask(img));
            feet.append(footCentre(masks.last()));
            QVERIFY2(feet.last() > 0, "no arm base found");
        }
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                const int shift = int(std::lround(feet[b] - feet[a]));
                const int rows = std::min(masks[a].height(), masks[b].height()) - 30; // above the foot
                long both = 0, either = 0;
                for (int y = 0; y < rows; ++y) {
                    // Align the bottoms: the floor lies a fixed distance above each picture's lower edge.
                    const uchar* ra = masks[a].constScanLine(masks[a].height() - 30 - rows + y);
                    const uchar* rb = masks[b].constScanLine(masks[b].height() - 30 - rows + y);
                    for (int x = -300; x < 600; ++x) {
                        const int xb = x + shift;
                        const bool inA = x >= 0 && x < masks[a].width() && ra[x];
                        const bool inB = xb >= 0 && xb < masks[b].width() && rb[xb];
                        both += inA && inB;
                        either += inA || inB;
                    }
                }
                QVERIFY(either > 0);
                const double overlap = double(both) / double(either);
                QVERIFY2(overlap < 0.6, qPrintable(QString("poses %1 and %2 overlap %3").arg(a + 1).arg(b + 1).arg(overlap)));
            }
        }
    }
};

QTEST_MAIN(TestSplashArtwork)
#include "test_splash_artwork.moc"
