// Caption layout of labels: line breaks, wrapping, spaces, with a face whose metrics are fixed
// (CJK 1 em, Latin 1/2 em), so each expected line can be worked out by hand.
#include "model/appearance.h"
#include "model/label_layout.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

using namespace sc;

// Each row lays a caption out in fixedFont, whose widths are fixed per script, so the expected
// lines can be worked out by hand. If initTestCase fails, Qt Test runs none of the other
// functions, so no row is judged against a substituted face.
class LabelLayoutTest : public QObject {
    Q_OBJECT

    QFont fixedFont() const
    {
        QFont f(QStringLiteral("WenQuanYi Zen Hei Mono"));
        f.setPixelSize(20); // CJK 20 px, Latin 10 px
        return f;
    }

private slots:
    void initTestCase()
    {
        // QFontInfo gives the family that was actually matched. Any other face would change every
        // width the rows below rely on.
        QVERIFY2(QFontInfo(fixedFont()).family().contains(QLatin1String("WenQuanYi")),
                 "the fixed-metric face WenQuanYi Zen Hei Mono is not installed");
    }

    void breaks_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("fits on one line") << u"伺服"_qs << 100 << QStringList{u"伺服"_qs};
        // At 40 px two CJK characters fit (2 × 20), but a third would reach 60. That gives 偏差, 计数,
        // 器.
        QTest::newRow("CJK breaks before the first character that does not fit")
            << u"偏差计数器"_qs << 40 << QStringList{u"偏差"_qs, u"计数"_qs, u"器"_qs};
        QTest::newRow("CR LF starts a new line") << u"一\r\n二"_qs << 200 << QStringList{u"一"_qs, u"二"_qs};
        QTest::newRow("a lone CR starts a new line") << u"一\r二"_qs << 200 << QStringList{u"一"_qs, u"二"_qs};
        QTest::newRow("a lone LF starts a new line") << u"一\n二"_qs << 200 << QStringList{u"一"_qs, u"二"_qs};
        // Each CR LF pair counts as one break, so two pairs give exactly one empty line between 一
        // and 二.
        QTest::newRow("CR LF is one break, not two") << u"一\r\n\r\n二"_qs << 200 << QStringList{u"一"_qs, u""_qs, u"二"_qs};
        QTest::newRow("leading and repeated spaces stay") << u"  1    ～16"_qs << 400 << QStringList{u"  1    ～16"_qs};
        // A, B and the space are 10 px each, so "AB " is exactly 30 px. The space stays at the end
        // of the first line.
        QTest::newRow("Latin words break at the space")
            << u"AB CD"_qs << 30 << QStringList{u"AB "_qs, u"CD"_qs};
        QTest::newRow("a Latin word wider than the label is not broken")
            << u"ABCDEFGH"_qs << 30 << QStringList{u"ABCDEFGH"_qs};
        // At 120 px, "S-RDY+S-RDY-" is wider than 60, yet the text breaks only at the space.
        QTest::newRow("a word is not broken at its hyphen or plus sign")
            << u"S-RDY+S-RDY- ZSP"_qs << 60 << QStringList{u"S-RDY+S-RDY- "_qs, u"ZSP"_qs};
        QTest::newRow("a run of spaces at a break hangs at the line end")
            << u"AB   CD"_qs << 30 << QStringList{u"AB   "_qs, u"CD"_qs};
        QTest::newRow("spaces inside a CJK line count as text")
            << u"前  馈放  大"_qs << 60 << QStringList{u"前  馈"_qs, u"放  大"_qs};
        // Nineteen spaces are 190 px, more than 60, yet they stay on one line of their own between
        // the two breaks.
        QTest::newRow("a line of only spaces wider than the label stays one line")
            << u"一\r                   \n二"_qs << 60 << QStringList{u"一"_qs, QString(19, u' '), u"二"_qs};
        QTest::newRow("spaces at a wrap hang even when wider than the label")
            << u"一二      三"_qs << 40 << QStringList{u"一二      "_qs, u"三"_qs};
        // "－10000    ～   ＋10000": each piece is 70 px; the line breaker may cut after "＋".
        QTest::newRow("a sign stays with its digits: break at the space before it")
            << u"－10000    ～   ＋10000"_qs << 75 << QStringList{u"－10000    "_qs, u"～   "_qs, u"＋10000"_qs};
        // 从 is 20 px and －10000 is 20 + 50 = 70 px, which is 90 px in all. The break falls before
        // the minus, not after it.
        QTest::newRow("a full-width minus stays with its digits")
            << u"从－10000"_qs << 75 << QStringList{u"从"_qs, u"－10000"_qs};
        // At 70 px, ＋10000 can never fit in 40, so here the sign is split from its digits.
        QTest::newRow("a sign leaves its digits when nothing else fits")
            << u"＋10000"_qs << 40 << QStringList{u"＋"_qs, u"10000"_qs};
        // 输入 (40) + ＋ (20) + 10 (20) makes 80 px, more than 70. The break goes between 输入 and ＋,
        // leaving ＋10 at 40 px.
        QTest::newRow("Chinese characters break before a sign is torn off")
            << u"输入＋10"_qs << 70 << QStringList{u"输入"_qs, u"＋10"_qs};
        // 1 (10) + the mark (20) + 当 (20) makes exactly 50 px. The rest then wraps two characters
        // per line.
        QTest::newRow("a private-use mark takes one em and stays after its digit")
            << u"1\uE775当此信号"_qs << 50 << QStringList{u"1\uE775当"_qs, u"此信"_qs, u"号"_qs};
    }

    void breaks()
    {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QStringList, lines);
        QCOMPARE(captionLines(caption, fixedFont(), width), lines);
    }

    void linesFollowAtTheFontsLineHeight()
    {
        const auto layout = layoutCaption(u"一\r\n二\r\n三"_qs, fixedFont(), 200);
        QCOMPARE(layout->lineCount(), 3);
        // Lines step by 1 em with the baseline at 0.86 em, as in the faces the layouts were made
        // with, although the stand-in face's own line is taller.
        const auto baseline = [&](int i) { return layout->lineAt(i).y() + layout->lineAt(i).ascent(); };
        QCOMPARE(baseline(0), 17.0);
        // Two line steps of 20 px each: the layout steps by 1 em rather than by the font's own
        // line height, which the next check shows is taller.
        QCOMPARE(baseline(2) - baseline(0), 40.0);
        QVERIFY(QFontMetricsF(fixedFont()).height() > 20);
        QCOMPARE(layout->lineAt(0).x(), 0.0); // no margin
    }

    void normalisedBreaksAreSingleLineSeparators()
    {
        // Each of CR LF, a lone CR and a lone LF becomes a single U+2028, so CR LF is never
        // counted as two breaks.
        QCOMPARE(normaliseBreaks(u"a\r\nb\rc\nd"_qs), u"a\u2028b\u2028c\u2028d"_qs);
        QCOMPARE(normaliseBreaks(u"\uE775\uE12F"_qs), u"\uE775\uE12F"_qs); // private use kept
    }

    // The stored faces resolve to fonts whose CJK is 1 em and Latin 1/2 em at the stored size.
    void storedFacesKeepTheirProportions_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("宋体") << u"宋体"_qs;
        QTest::newRow("黑体") << u"黑体"_qs;
    }
    void storedFacesKeepTheirProportions()
    {
        QFETCH(QString, face);
        const QByteArray utf8 = face.toUtf8();
        QFont f = resolveFont(Font{utf8.constData(), 24, Regular});
        // resolveFont is given points, but the widths are measured in pixels: 24 pt × 96 / 72 = 32
        // px, so one CJK character is 32 px and one Latin character 16 px.
        f.setPixelSize(32); // 24 pt at 96 dpi
        const QFontMetricsF fm(f);
        QCOMPARE(fm.horizontalAdvance(u"汉"_qs), 32.0);
        QCOMPARE(fm.horizontalAdvance(u"A"_qs), 16.0);
    }
};

QTEST_MAIN(LabelLayoutTest)
#include "test_label_layout.moc"
