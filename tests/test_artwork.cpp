// Every picture the course embeds against its drawing: each row of the artwork table has the
// stored form and size of its picture, the drawing fills exactly that size, and the committed
// (embedded) file is byte for byte a fresh encoding of the drawing.
#include "model/picture_format.h"
#include "artwork/artwork.h"
#include "shell/course.h"
#include "tools/image_writer/picture_writer.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTest>

#include <set>
#include <string>

using namespace sc;

namespace {

constexpr auto Bmp1 = PictureFormat::Bmp1, Bmp8 = PictureFormat::Bmp8, Rle = PictureFormat::Bmp8Rle;
constexpr auto Bmp24 = PictureFormat::Bmp24;
// The stored forms and sizes of the course's pictures. These literals are the course's own
// statement of its pictures (each is written where its page is described), not a copy of the
// artwork table: a drawing whose table row drifts from them fails here.
const struct {
    const char* file;
    PictureFormat format;
    QSize size;
} stored[] = {
    {"common/close_button.gif", PictureFormat::Gif, {22, 22}},
    {"show1/Image1.bmp", Bmp8, {640, 453}},        {"show1/Image2_0.bmp", Bmp8, {230, 164}},
    {"show1/Image2_1.bmp", Bmp8, {243, 184}},      {"show1/Image2_2.bmp", Bmp8, {244, 184}},
    {"show1/Image2_3.bmp", Bmp8, {243, 182}},      {"show1/Image2_4.bmp", Bmp8, {242, 183}},
    {"show1/Image2_5.bmp", Rle, {640, 480}},       {"show1/Image2_6.bmp", Rle, {280, 210}},
    {"show1/Image2_7.bmp", Rle, {280, 210}},
    {"FRM伺服驱动器/Image1.bmp", Bmp24, {455, 503}}, {"FRM伺服电机/Image1.bmp", Bmp24, {640, 383}},
    {"Frm电路概图/Image1.bmp", Bmp24, {658, 447}},   {"Frm原理框图/Image1.bmp", Bmp1, {794, 502}},
    {"frm主回路/Image1.bmp", Bmp24, {538, 661}},     {"Frm编码器/Image1.bmp", Bmp24, {593, 781}},
    {"FrmIF开关量输入/Image1.bmp", Bmp24, {648, 310}}, {"FrmIF模拟量输入/Image1.bmp", Bmp24, {571, 442}},
    {"FrmIF开关量输出/Image1.bmp", Bmp24, {713, 482}}, {"FrmIF数字量输出/Image1.bmp", Bmp24, {528, 454}},
    {"frmPR45/Image1_0.bmp", Bmp24, {271, 140}},   {"frmPR45/Image1_1.bmp", Bmp24, {271, 140}},
    {"frmPR58_59/Image1.bmp", Bmp24, {445, 245}},
};

// The pictures the course's windows show, by their path below assets/.
std::set<std::string> describedPictures()
{
    const std::string prefix = ":/assets/";
    std::set<std::string> files;
    for (const auto& window : courseWindows())
        forEachControl(window.controls, [&](const Control& c, const Control*) {
            if (c.picture.starts_with(prefix))
                files.insert(c.picture.substr(prefix.size()));
            else if (!c.picture.empty())
                files.insert("(not embedded) " + c.picture);
        });
    return files;
}

} // namespace

Q_DECLARE_METATYPE(sc::PictureFormat)

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void rowsHaveTheStoredFormAndSize_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<sc::PictureFormat>("format");
        QTest::addColumn<QSize>("size");
        for (const auto& s : stored)
            QTest::newRow(s.file) << QString::fromUtf8(s.file) << s.format << s.size;
    }
    void rowsHaveTheStoredFormAndSize()
    {
        QFETCH(QString, file);
        QFETCH(sc::PictureFormat, format);
        QFETCH(QSize, size);
        const auto all = allArtwork();
        const Artwork* art = findArtwork(all, file.toStdString());
        QVERIFY2(art, "no drawing for this picture");
        QCOMPARE(art->format, format);
        QCOMPARE(art->size, size);
    }

    void embeddedFileIsTheDrawing_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto& art : allArtwork())
            QTest::newRow(art.file.c_str()) << QString::fromStdString(art.file);
    }
    // Drawn at its row's size, encoded in its row's form (lossless forms read back as drawn), and
    // the committed file is that encoding: a drawing changed without `--target assets` shows here.
    void embeddedFileIsTheDrawing()
    {
        QFETCH(QString, file);
        const auto all = allArtwork();
        const Artwork& art = *findArtwork(all, file.toStdString());
        const QImage drawn = art.draw();
        QCOMPARE(drawn.size(), art.size);
        const QByteArray bytes = encodePicture(drawn, art.format);
        const PictureInfo info = readPictureInfo(bytes);
        QVERIFY(info.valid);
        QCOMPARE(info.format, art.format);
        QCOMPARE(QSize(info.width, info.height), art.size);

        QBuffer buffer(const_cast<QByteArray*>(&bytes));
        QImageReader reader(&buffer);
        const QImage decoded = reader.read();
        QVERIFY2(!decoded.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(decoded.size(), art.size);
        if (art.format == PictureFormat::Bmp24 || art.format == PictureFormat::Bmp1)
            QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));

        QFile embedded(":/assets/" + file);
        QVERIFY2(embedded.open(QIODevice::ReadOnly), "not embedded");
        QVERIFY2(embedded.readAll() == bytes, "the committed picture is not the current drawing; run --target assets");
    }

    // The stored list above names every drawing, so that no picture escapes its stated form.
    void everyDrawingHasAStoredFormAndSize()
    {
        std::set<std::string> listed;
        for (const auto& s : stored)
            listed.insert(s.file);
        for (const auto& art : allArtwork())
            QVERIFY2(listed.contains(art.file), art.file.c_str());
    }

    // Every picture a window shows has a drawing, and every drawing is shown by some window: a
    // page pointing at a misspelt path, or a drawing left over, shows here.
    void drawingsAreThePicturesTheWindowsShow()
    {
        std::set<std::string> drawn;
        for (const auto& art : allArtwork())
            QVERIFY2(drawn.insert(art.file).second, art.file.c_str()); // one drawing per picture
        const std::set<std::string> described = describedPictures();
        for (const auto& file : described)
            QVERIFY2(drawn.contains(file), qPrintable(QString::fromStdString(file) + " is shown but has no drawing"));
        for (const auto& file : drawn)
            QVERIFY2(described.contains(file), qPrintable(QString::fromStdString(file) + " is drawn but no window shows it"));
    }

    // A file left in assets/ after its drawing was dropped would be embedded without one.
    void everyEmbeddedPictureHasADrawing()
    {
        const auto all = allArtwork();
        int seen = 0;
        for (QDirIterator it(":/assets", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString file = it.next().mid(QStringLiteral(":/assets/").size());
            QVERIFY2(findArtwork(all, file.toStdString()), qPrintable(file + " has no drawing"));
            ++seen;
        }
        QCOMPARE(seen, int(all.size()));
    }
};

QTEST_MAIN(TestArtwork)
#include "test_artwork.moc"
