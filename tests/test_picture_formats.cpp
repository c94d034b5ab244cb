// Our writers produce files that the decoder reads back pixel for pixel, in the stored forms;
// and the dump reports a small description with its effective values.
#include "model/picture_format.h"
#include "pages/course_page.h"
#include "tools/course_tool/dump_json.h"
#include "tools/image_writer/picture_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <QTest>
#include <QtEndian>

using namespace sc;

// Registers PictureFormat with Qt's meta-type system, which addColumn<PictureFormat> and QFETCH in
// roundTrip need in order to store the enum in each row.
Q_DECLARE_METATYPE(sc::PictureFormat)

namespace {

// Blocks of flat colour with a run of differing pixels: exercises RLE8 runs and absolute mode.
QImage sample(int w, int h, int colours)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The colour index changes every 7 columns and every 5 rows, which gives long flat
            // runs. Row 3 also adds x, so neighbouring pixels there differ. Example with colours
            // 40 at x 14, y 5: k = (2 + 1) % 40 = 3, which is drawn as (111, 17, 159).
            const int k = (x / 7 + y / 5 + (y == 3 ? x : 0)) % colours;
            img.setPixel(x, y, qRgb(k * 37 % 256, k * 91 % 256, k * 53 % 256));
        }
    return img;
}

// Reads from an in-memory buffer, so QImageReader picks the decoder from the bytes alone. The
// chosen decoder's name comes back through format, and the result is converted to RGB32 so it
// compares directly with a sample.
QImage decode(const QByteArray& bytes, QByteArray* format = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class PictureFormatsTest : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data()
    {
        QTest::addColumn<PictureFormat>("format");
        // At 24 and 8 bits, widths 271, 243 and 281 give rows of 813, 243 and 281 bytes, and each
        // of these must be padded up to a multiple of four.
        QTest::addColumn<int>("width"); // odd widths exercise row padding
        QTest::addColumn<int>("colours");
        QTest::addColumn<QByteArray>("decoder");
        QTest::newRow("bmp24") << PictureFormat::Bmp24 << 271 << 40 << QByteArray("bmp");
        QTest::newRow("bmp8") << PictureFormat::Bmp8 << 243 << 200 << QByteArray("bmp");
        QTest::newRow("bmp8 rle") << PictureFormat::Bmp8Rle << 281 << 200 << QByteArray("bmp");
        QTest::newRow("bmp1") << PictureFormat::Bmp1 << 795 << 2 << QByteArray("bmp");
        QTest::newRow("gif") << PictureFormat::Gif << 22 << 256 << QByteArray("gif");
        QTest::newRow("gif with many codes") << PictureFormat::Gif << 300 << 256 << QByteArray("gif");
    }

    // Each row is checked twice: the header reader must report the format and size that were
    // written, and the system decoder named in the row must accept the bytes and give back every
    // pixel.
    void roundTrip()
    {
        QFETCH(PictureFormat, format);
        QFETCH(int, width);
        QFETCH(int, colours);
        QFETCH(QByteArray, decoder);
        QImage drawn = sample(width, 61, colours);
        // A 1-bit file holds only two colours, so the sample is first thresholded to black and
        // white and then widened back to RGB32; only then can the final comparison be exact.
        if (format == PictureFormat::Bmp1) // two colours, black and white
            drawn = drawn.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).convertToFormat(QImage::Format_RGB32);
        const QByteArray file = encodePicture(drawn, format);

        const PictureInfo info = readPictureInfo(file);
        QVERIFY(info.valid);
        QCOMPARE(info.format, format);
        QCOMPARE(info.width, width);
        QCOMPARE(info.height, 61);

        QByteArray seen;
        const QImage back = decode(file, &seen);
        QCOMPARE(seen, decoder);
        QCOMPARE(back.size(), drawn.size());
        QCOMPARE(back, drawn.convertToFormat(QImage::Format_RGB32)); // at most 256 colours: exact
    }

    void headersAreTheStoredOnes()
    {
        // Checks fixed offsets of the little-endian BMP layout. The information header starts at
        // offset 14 with its own size, offset 30 holds the compression field, and offset 2 holds
        // the whole file's length.
        const QByteArray bmp = encodePicture(sample(10, 4, 3), PictureFormat::Bmp8Rle);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(quint32(uchar(bmp[14])), 40u);                    // 40-byte information header
        QCOMPARE(int(uchar(bmp[30])), 1);                           // BI_RLE8
        QCOMPARE(bmp.right(2), QByteArray("\x00\x01", 2));          // end of bitmap
        QCOMPARE(quint32(qFromLittleEndian<quint32>(bmp.constData() + 2)), quint32(bmp.size()));

        // In the screen descriptor's packed byte, 0xF7 sets the global-table flag and a size field
        // of 7, which means 2^(7+1) = 256 entries.
        const QByteArray gif = encodePicture(sample(22, 22, 5), PictureFormat::Gif);
        QVERIFY(gif.startsWith("GIF89a"));
        QCOMPARE(uchar(gif[10]), uchar(0xF7)); // global table of 256 entries
        QVERIFY(!gif.contains("\x21\xF9"));    // no graphic control: no transparency
        QCOMPARE(gif.back(), char(0x3B));
    }

    void manyColoursAreReducedToAFittingPalette()
    {
        // The ramp has up to 256 × 64 = 16384 distinct colours. toIndexed8 must reduce them to
        // exactly 256 palette entries, with no channel moving by more than 24.
        QImage ramp(256, 64, QImage::Format_RGB32);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x)
                ramp.setPixel(x, y, qRgb(x, y * 4, 255 - x));
        const QImage indexed = toIndexed8(ramp);
        QCOMPARE(indexed.colorCount(), 256);
        int worst = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 256; ++x) {
                const QRgb a = ramp.pixel(x, y), b = indexed.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 24, qPrintable(QString::number(worst)));
    }

    void unknownFilesAreNotPictures()
    {
        QVERIFY(!readPictureInfo("not a picture").valid);
        QVERIFY(!readPictureInfo(QByteArray()).valid);
    }

    void dumpGivesEffectiveValues()
    {
        // Few values are passed here. The assertions check which values the dump fills in from
        // defaults, such as the Form's back colour when std::nullopt is given.
        auto page = Page("frmX", "X", "", 4680, 3195, std::nullopt,
                         {CloseButton(10920, 120, 1),
                          Label({"Label1", 3}, 1, 2, 3, 4, "a\uE775 b", heiti(26.25, Bold), 0).back(rgb(255, 255, 0)),
                          Line({"Line1", 7}, 3480, 2520, 3480, 8040, 3),
                          Frame("Frame1", 0, 0, 100, 100, "", songti(12, Regular), 2, {Image("Image1", 0, 0, 10, 10, "").stretched().hidden()})});
        const QJsonObject all = catalogueToJson({page});
        // The single page sits at index 0 of "windows", and its controls keep their listed order.
        // The frame's image appears under the frame's "children", not in the top-level list.
        const QJsonObject w = all["windows"].toArray().at(0).toObject();
        QCOMPARE(w["kind"].toString(), u"Form"_qs);
        QCOMPARE(w["backColor"].toString(), u"system:15"_qs); // default of a Form
        QCOMPARE(w["mdiChild"].toBool(), true);
        QVERIFY(!w.contains("menu"));
        const QJsonArray controls = w["controls"].toArray();
        const QJsonObject button = controls[0].toObject();
        QCOMPARE(button["backColor"].toString(), u"#00FF00"_qs);
        QCOMPARE(button["picture"].toObject()["format"].toString(), u"gif"_qs); // read from the embedded file
        QCOMPARE(button["picture"].toObject()["width"].toInt(), 22);
        const QJsonObject label = controls[1].toObject();
        QCOMPARE(label["index"].toInt(), 3);
        QCOMPARE(label["caption"].toString(), u"a\uE775 b"_qs);
        QCOMPARE(label["foreColor"].toString(), u"system:18"_qs);
        QCOMPARE(label["font"].toObject()["size"].toDouble(), 26.25);
        QCOMPARE(label["font"].toObject()["bold"].toBool(), true);
        const QJsonObject line = controls[2].toObject();
        QCOMPARE(line["borderWidth"].toInt(), 3);
        QVERIFY(!line.contains("width"));
        const QJsonObject image = controls[3].toObject()["children"].toArray()[0].toObject();
        QCOMPARE(image["visible"].toBool(), false);
        // An empty picture path and a missing index are written as JSON null rather than left out,
        // since isNull is false for an absent key.
        QVERIFY(image["picture"].isNull());
        QVERIFY(image["index"].isNull());
    }
};

QTEST_MAIN(PictureFormatsTest)
#include "test_picture_formats.moc"
