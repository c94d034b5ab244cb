// The private-use marks of the signal and control-mode pages draw as blank space of one em,
// whether or not the machine has the one face that gives U+E775 a real-looking character.
// The process starts with a fontconfig setup that hides that face; a test then adds it.
#include "model/control_kinds.h"
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/label_layout.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace sc;

namespace {

const QString umingFile = QStringLiteral("/usr/share/fonts/truetype/arphic/uming.ttc");
const QString hongKongFace = QStringLiteral("AR PL UMing HK");

QImage renderLabel(const QString& caption, int widthTwips, int heightTwips)
{
    const Control c = Label({"Label2", 3}, 0, 0, widthTwips, heightTwips, caption.toStdString(), songti(24, Bold), 0);
    QWidget parent;
    auto* label = new LabelWidget(c, 96, &parent);
    applyCommonProperties(WindowMetrics(96), c, label);
    return label->grab().toImage();
}

// The face the label's font falls back to for a code point, as drawn on its own.
QImage renderText(const QString& text)
{
    QImage image(80, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 32, text);
    return image;
}

bool hongKongFaceAvailable()
{
    return QFontDatabase::families().contains(hongKongFace);
}

} // namespace

class PrivateUseMarksTest : public QObject {
    Q_OBJECT

    void compareWithIdeographicSpace()
    {
        // A signal-page line: digit, mark, text; wrapped over two lines.
        const QString line = u"1\uE775当此信号与COM－接通时，伺服可接收指令信号开始工作。"_qs;
        QCOMPARE(renderLabel(line, 7695, 1215), renderLabel(QString(line).replace(QChar(0xE775), QChar(0x3000)), 7695, 1215));
        // A control-mode line ending in a run of marks that wraps into a row of its own.
        const QString run = u"当位置环增益设得高时："_qs + QString(8, QChar(0xE12F));
        QCOMPARE(renderLabel(run, 4800, 735), renderLabel(QString(run).replace(QChar(0xE12F), QChar(0x3000)), 4800, 735));
    }

private slots:
    void withoutTheFaceThatHasAGlyph()
    {
        QVERIFY2(!hongKongFaceAvailable(), "the fontconfig setup of this test did not hide the face");
        compareWithIdeographicSpace();
    }

    void withTheFaceThatHasAGlyph()
    {
        if (!QFile::exists(umingFile))
            QSKIP("the package fonts-arphic-uming is not installed");
        QVERIFY(QFontDatabase::addApplicationFont(umingFile) >= 0);
        QVERIFY(hongKongFaceAvailable());
        // The fixture is what a learner's machine has: the mark now draws as a character.
        QVERIFY(renderText(u"\uE775"_qs) != renderText(u"\u3000"_qs));
        compareWithIdeographicSpace();
    }

    void marksStayInTheText()
    {
        const QString line = u"2\uE775差分输出。"_qs;
        QCOMPARE(captionLines(line, QFont(), 1000), QStringList{line});
        QCOMPARE(unmarkedCaption(line), u"2差分输出。"_qs);
    }
};

// fontconfig reads its setup once, when Qt first asks for fonts: hide the face before that.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    if (!dir.isValid() || !conf.open(QIODevice::WriteOnly))
        return 2;
    conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
               "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
               "  <selectfont><rejectfont><pattern>\n"
               "    <patelt name=\"family\"><string>AR PL UMing HK</string></patelt>\n"
               "  </pattern></rejectfont></selectfont>\n</fontconfig>\n");
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    PrivateUseMarksTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_private_use_marks.moc"
