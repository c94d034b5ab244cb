// The splash screen's pictures: stored form and size, the committed files, the title picture's
// opening lying under the animation display once stretched, and four distinct robot arm poses.
#include "model/picture_format.h"
#include "tools/artwork/artwork.h"
#include "tools/image_writer/picture_writer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace sc;

Q_DECLARE_METATYPE(sc::PictureFormat)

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
    void storedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<sc::PictureFormat>("format");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        const auto Bmp8 = PictureFormat::Bmp8, Rle = PictureFormat::Bmp8Rle;
        QTest::newRow("title") << "show1/Image1.bmp" << Bmp8 << 640 << 453;
        QTest::newRow("frame 0") << "show1/Image2_0.bmp" << Bmp8 << 230 << 164;
        QTest::newRow("frame 1") << "show1/Image2_1.bmp" << Bmp8 << 243 << 184;
        QTest::newRow("frame 2") << "show1/Image2_2.bmp" << Bmp8 << 244 << 184;
        QTest::newRow("frame 3") << "show1/Image2_3.bmp" << Bmp8 << 243 << 182;
        QTest::newRow("frame 4") << "show1/Image2_4.bmp" << Bmp8 << 242 << 183;
        QTest::newRow("frame 5") << "show1/Image2_5.bmp" << Rle << 640 << 480;
        QTest::newRow("frame 6") << "show1/Image2_6.bmp" << Rle << 280 << 210;
        QTest::newRow("frame 7") << "show1/Image2_7.bmp" << Rle << 280 << 210;
    }

    // Each picture is drawn at its stored size, encodes to its stored form, decodes back to that
    // size with a real picture in it, and the committed (embedded) file is the current drawing.
    void storedPictures()
    {
        QFETCH(QString, file);
        QFETCH(sc::PictureFormat, format);
        QFETCH(int, width);
        QFETCH(int, height);
        const auto all = splashArtwork();
        const Artwork* art = findArtwork(all, file.toStdString());
        QVERIFY2(art, "no drawing for this picture");
        QCOMPARE(art->format, format);
        QCOMPARE(art->width, width);
        QCOMPARE(art->height, height);

        const QImage drawn = art->draw();
        QCOMPARE(drawn.size(), QSize(width, height));
        const QByteArray bytes = encodePicture(drawn, format);
        const PictureInfo info = readPictureInfo(bytes);
        QVERIFY(info.valid);
        QCOMPARE(info.format, format);
        QCOMPARE(info.width, width);
        QCOMPARE(info.height, height);
        QString error;
        const QImage decoded = decode(bytes, &error);
        QVERIFY2(!decoded.isNull(), qPrintable(error));
        QCOMPARE(decoded.size(), QSize(width, height));
        QCOMPARE(decoded.format(), QImage::Format_Indexed8);
        // A shaded drawing, not a flat fill: many of the palette's colours are in use.
        QSet<QRgb> colours;
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x)
                colours.insert(decoded.pixel(x, y));
        QVERIFY2(colours.size() >= 64, qPrintable(QString("only %1 colours").arg(colours.size())));

        // The palette's median cut may pick slightly different entries from one run to the next,
        // so the committed file is compared with the drawing pixel by pixel, not byte for byte.
        QFile embedded(":/assets/" + file);
        QVERIFY2(embedded.open(QIODevice::ReadOnly), qPrintable("not embedded: " + file));
        const QByteArray committedBytes = embedded.readAll();
        const PictureInfo committedInfo = readPictureInfo(committedBytes);
        QVERIFY(committedInfo.valid);
        QCOMPARE(committedInfo.format, format);
        const QImage committed = decode(committedBytes);
        QCOMPARE(committed.size(), QSize(width, height));
        const QImage current = drawn.convertToFormat(QImage::Format_RGB32);
        int off = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const QRgb a = committed.pixel(x, y), b = current.pixel(x, y);
                off += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                 std::abs(qBlue(a) - qBlue(b))}) > 40;
            }
        QVERIFY2(off <= width * height / 200,
                 qPrintable(QString("%1 pixels differ from the drawing; run servo-draw-assets").arg(off)));
    }

    // Entries beyond the table above would be written to assets/ too: they must hold to their sizes.
    void everyEntryDrawsAtItsStoredSize()
    {
        for (const auto& art : splashArtwork()) {
            QVERIFY2(art.file.starts_with("show1/"), art.file.c_str());
            QCOMPARE(art.draw().size(), QSize(art.width, art.height));
        }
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
