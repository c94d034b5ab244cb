// The parameter cards as the renderer builds them: which control is in front where two overlap,
// and how the narrow range labels break their text at the real fonts.
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/label_layout.h"
#include "model/forms.h"
#include "pages/parameters/parameters_pages.h"
#include "support/test_support.h"

#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

// The sixteen cards under a bare main window, which is all a card needs to open.
std::vector<WindowDescription> catalogue()
{
    auto all = parameterPages();
    all.insert(all.begin(), test::mainWindow({}, "MDIForm1"));
    return all;
}

// "Image1" or "Label1(7)" as the window's widget.
QWidget* controlNamed(const LiveWindow& live, const QString& text)
{
    const int open = text.indexOf('(');
    if (open < 0)
        return live.control(text.toStdString());
    return live.control(text.left(open).toStdString(), text.mid(open + 1).chopped(1).toInt());
}

QPoint px(int xTwips, int yTwips)
{
    return {twipsToPx(xTwips), twipsToPx(yTwips)};
}

} // namespace

class ParameterRenderingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Forms> forms;

    LiveWindow& open(const char* card)
    {
        LiveWindow* live = forms->show(card);
        Q_ASSERT(live);
        return *live;
    }

private slots:
    void init()
    {
        forms = std::make_unique<Forms>(catalogue());
        forms->show("MDIForm1");
    }
    void cleanup() { forms.reset(); }

    // Where two controls overlap, the one stored first is the one the mouse and the eye meet.
    void storedOrderDecidesWhatIsInFront_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("behind");
        // The picture covers the last pixel column of both name labels.
        QTest::newRow("Pr58/59 picture over name 58") << "frmPR58_59" << QPoint(440, 64) << "Image1" << "Label1(1)";
        QTest::newRow("Pr58/59 picture over name 59") << "frmPR58_59" << QPoint(440, 100) << "Image1" << "Label1(7)";
        // The purpose text covers the heading's blank right end.
        QTest::newRow("Pr58/59 purpose text over heading") << "frmPR58_59" << px(2250, 3300) << "Label1(3)" << "Label1(2)";
    }
    void storedOrderDecidesWhatIsInFront()
    {
        QFETCH(QString, card);
        QFETCH(QPoint, where);
        QFETCH(QString, front);
        QFETCH(QString, behind);
        const LiveWindow& live = open(card.toUtf8().constData());
        QWidget* back = controlNamed(live, behind);
        QWidget* expected = controlNamed(live, front);
        QVERIFY(back && expected);
        QVERIFY2(back->geometry().contains(where) && expected->geometry().contains(where), "the point lies in the overlap");
        QCOMPARE(live.client()->childAt(where), expected);
    }

    // The picture is drawn over the name labels, not under them: the covered column shows the
    // picture's white edge, not the labels' yellow.
    void pr58PictureIsPaintedOverTheNameLabels()
    {
        LiveWindow& live = open("frmPR58_59");
        const QImage shot = live.client()->grab().toImage();
        for (const QPoint p : {QPoint(440, 64), QPoint(440, 100)})
            QCOMPARE(QColor(shot.pixel(p)), QColor(Qt::white));
        // One column further left the label still shows.
        QCOMPARE(QColor(shot.pixel(439, 100)), QColor(255, 255, 0));
    }

    // The note rule of Pr05 crosses the right end of Label1(15) and is drawn over it.
    void pr05NoteRuleIsPaintedOverTheMeaningLabel()
    {
        LiveWindow& live = open("frmPR05");
        QWidget* label = live.control("Label1", 15);
        QWidget* rule = live.control("Line2");
        QVERIFY(label && rule);
        const QRect overlap = label->geometry() & rule->geometry();
        QVERIFY(!overlap.isEmpty());
        const QImage shot = live.client()->grab().toImage();
        const QColor ruleColour = resolveColour(sys(SystemColour::WindowText), live.client()->palette());
        const QColor grey(192, 192, 192);
        QVERIFY(ruleColour != grey);
        for (int x = overlap.left(); x <= overlap.right(); ++x)
            QCOMPARE(QColor(shot.pixel(x, overlap.center().y())), ruleColour);
        QCOMPARE(QColor(shot.pixel(overlap.left() - 1, overlap.center().y())), grey);
    }

    // The range labels are too narrow for one line: they break into several lines in their own
    // font, keep every character, keep the font's size, and all lines fit the label's height.
    void narrowRangeLabelsWrapWithoutShrinking_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("index");
        QTest::newRow("Pr52 -2047..2047") << "frmPR52" << 6;
        QTest::newRow("Pr53-56 -10000..+10000") << "frmPR53_56" << 6;
        QTest::newRow("Pr44 1..16384") << "frmPR44" << 6;
    }
    void narrowRangeLabelsWrapWithoutShrinking()
    {
        QFETCH(QString, card);
        QFETCH(int, index);
        LiveWindow& live = open(card.toUtf8().constData());
        auto* label = dynamic_cast<LabelWidget*>(live.control("Label1", index));
        QVERIFY(label);
        QCOMPARE(label->font().pointSizeF(), 26.25);
        QVERIFY(label->font().bold());
        const QStringList lines = label->lines();
        QVERIFY2(lines.size() > 1, qPrintable(lines.join('|')));
        QString stored;
        forEachControl(live.description().controls, [&](const Control& c, const Control*) {
            if (c.name == "Label1" && c.index == index)
                stored = QString::fromStdString(c.caption);
        });
        QCOMPARE(lines.join(QString()), stored); // every character kept
        const QFontMetricsF metrics(label->font());
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= label->width(), qPrintable(line));
        // Every line stands inside the label: lines are set on the stored faces' 1 em grid.
        const LineGrid grid = lineGrid(label->font());
        QVERIFY2(lines.size() * grid.step <= label->height(),
                 qPrintable(QString("%1 lines of %2 px in %3 px").arg(lines.size()).arg(grid.step).arg(label->height())));
    }

    // "＋10000" would fit after "～   " only with its sign torn off: it goes whole to a line of its own.
    void rangeKeepsItsSignWithItsDigits()
    {
        auto* label = dynamic_cast<LabelWidget*>(open("frmPR53_56").control("Label1", 6));
        QVERIFY(label);
        QCOMPARE(label->lines(), (QStringList{u"－10000    "_qs, u"～   "_qs, u"＋10000"_qs}));
    }
};

QTEST_MAIN(ParameterRenderingTest)
#include "test_parameter_rendering.moc"
