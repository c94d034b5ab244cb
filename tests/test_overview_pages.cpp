// The overview pages as data and as laid-out text: the notes' line breaks, the narrow
// block-diagram labels' wrapping, and the pictures they refer to.
#include "model/appearance.h"
#include "model/controls.h"
#include "model/label_layout.h"
#include "pages/overview/overview_pages.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

using namespace sc;

namespace {

const WindowDescription& page(const std::string& name)
{
    static const auto pages = overviewPages();
    for (const auto& w : pages)
        if (w.name == name)
            return w;
    qFatal("no overview page %s", name.c_str());
}

const Control& control(const WindowDescription& w, const std::string& name, int index)
{
    const Control* found = nullptr;
    forEachControl(w.controls, [&](const Control& c, const Control*) {
        if (c.name == name && c.index == index)
            found = &c;
    });
    if (!found)
        qFatal("%s has no %s(%d)", w.name.c_str(), name.c_str(), index);
    return *found;
}

// The caption as the label lays it out in its effective font and pixel width at 96 dpi.
QStringList laidOut(const Control& label)
{
    const int width = twipsRect(label.left, label.top, label.width, label.height).width();
    return captionLines(QString::fromStdString(label.caption), resolveFont(*label.font), width);
}

} // namespace

class OverviewPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Narrow labels over the diagram's blocks wrap at their width, never shrink their text.
    void blockLabelsWrapInsideTheirBlocks_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("feed-forward") << 6 << QStringList{"前  馈", "放  大"};
        QTest::newRow("deviation counter") << 7 << QStringList{"偏差", "计数", "器"};
        QTest::newRow("torque limiter") << 11 << QStringList{"转矩", "限制", "器"};
        QTest::newRow("pulse division") << 3 << QStringList{"脉  冲", "分倍频"};
    }
    void blockLabelsWrapInsideTheirBlocks()
    {
        QFETCH(int, index);
        QFETCH(QStringList, lines);
        const Control& label = control(page("Frm原理框图"), "Label1", index);
        QCOMPARE(laidOut(label), lines);
        // Every line is seen: the block is tall enough for all of them.
        const QFontMetrics metrics(resolveFont(*label.font));
        QVERIFY(lines.size() * metrics.height() <= twipsRect(0, 0, 0, label.height).height() + metrics.descent());
    }

    void motorNoteStartsWithItsHeadingAlone()
    {
        const QStringList lines = laidOut(control(page("FRM伺服电机"), "Label1", 0));
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.first(), QString("注意："));
        QVERIFY(lines.at(1).startsWith("电机"));
    }

    // CR, 19 spaces, LF between the two items: item 2 starts on a line of its own, apart from item 1
    // by one line that holds only spaces (the spaces, wider than the label, make no second one).
    void driveNoteKeepsItsItemsApart()
    {
        const QStringList lines = laidOut(control(page("FRM伺服驱动器"), "Label1", 0));
        const auto endOfFirst = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.endsWith("。"); });
        const auto startOfSecond = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("2. "); });
        QVERIFY(endOfFirst != lines.end());
        QVERIFY(startOfSecond != lines.end());
        QCOMPARE(startOfSecond - endOfFirst, 2);
        const QString spacer = *(endOfFirst + 1);
        QVERIFY(!spacer.isEmpty());
        QCOMPARE(spacer.trimmed(), QString());
        QVERIFY(lines.first().startsWith("1.驱动器"));
    }

    // No word of a label is lost below its rectangle: every line that carries text (not only spaces
    // or the closing runs of private-use marks) has its baseline inside the label.
    void everyWordedLineLiesInsideItsLabel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        for (const auto& w : overviewPages())
            forEachControl(w.controls, [&](const Control& c, const Control*) {
                if (c.kind == kind::Label && !c.caption.empty())
                    QTest::addRow("%s %s", w.name.c_str(), c.fullName().text().c_str())
                        << QString::fromStdString(w.name) << QString::fromStdString(c.fullName().text());
            });
    }
    void everyWordedLineLiesInsideItsLabel()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        const Control* found = nullptr;
        forEachControl(page(window.toStdString()).controls, [&](const Control& c, const Control*) {
            if (QString::fromStdString(c.fullName().text()) == label)
                found = &c;
        });
        QVERIFY(found);
        const QRect box = twipsRect(found->left, found->top, found->width, found->height);
        const auto layout = layoutCaption(QString::fromStdString(found->caption), resolveFont(*found->font), box.width());
        const QString text = layout->text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString words = text.mid(line.textStart(), line.textLength()).remove(QChar(0xE12F)).trimmed();
            if (words.isEmpty())
                continue;
            if (line.y() + line.ascent() > box.height())
                QFAIL(qPrintable(QString("line %1 \"%2\" has its baseline at %3 px, below the label's %4 px")
                                     .arg(i + 1).arg(words).arg(line.y() + line.ascent()).arg(box.height())));
        }
    }

    // Each page's picture is its own resource, stored at the pixel size its drawing was made for.
    void picturesHaveTheirStoredSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("servo drive") << "FRM伺服驱动器" << QSize(455, 503);
        QTest::newRow("servo motor") << "FRM伺服电机" << QSize(640, 383);
        QTest::newRow("circuit overview") << "Frm电路概图" << QSize(658, 447);
        QTest::newRow("block diagram") << "Frm原理框图" << QSize(794, 502);
    }
    void picturesHaveTheirStoredSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, pixels);
        const Control& image = control(page(window.toStdString()), "Image1", -1);
        QVERIFY(image.stretch);
        const QString path = QString::fromStdString(image.picture);
        QCOMPARE(path, ":/assets/" + window + "/Image1.bmp");
        QVERIFY2(QFile::exists(path), qPrintable(path + " is not embedded"));
        QCOMPARE(QImage(path).size(), pixels);
    }
};

QTEST_MAIN(OverviewPagesTest)
#include "test_overview_pages.moc"
