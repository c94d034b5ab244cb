// The sixteen parameter cards as data: names and captions, the close button in the tab order,
// stored order, the reach of their controls, the three label styles, and the pictures they refer to.
#include "model/controls.h"
#include "model/picture_format.h"
#include "pages/parameters/parameters_pages.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <map>
#include <set>

using namespace sc;

namespace {

const std::vector<WindowDescription>& cards()
{
    static const auto all = parameterPages();
    return all;
}

const WindowDescription& card(const QString& name)
{
    for (const auto& w : cards())
        if (w.name == name.toStdString())
            return w;
    qFatal("no card %s", qPrintable(name));
}

void addCardRows()
{
    QTest::addColumn<QString>("window");
    for (const auto& w : cards())
        QTest::newRow(w.name.c_str()) << QString::fromStdString(w.name);
}

// The parameters a card explains, from its name: frmPR05 -> 05, frmPR53_56 -> 53 to 56.
QStringList parametersOf(const QString& window)
{
    const auto m = QRegularExpression("^frmPR(\\d\\d)(?:_(\\d\\d))?$").match(window);
    if (!m.hasMatch())
        return {};
    const int first = m.captured(1).toInt();
    const int last = m.captured(2).isEmpty() ? first : m.captured(2).toInt();
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::asprintf("%02d", n);
    return numbers;
}

enum class Style { Title, Body, Note, Other };

Style styleOf(const Control& label)
{
    if (!label.backColor && !label.foreColor)
        return Style::Note;
    if (label.backColor == rgb(255, 255, 0) && label.foreColor == rgb(255, 0, 0))
        return Style::Title;
    if (label.backColor == rgb(192, 192, 192) && label.foreColor == rgb(0, 0, 0))
        return Style::Body;
    return Style::Other;
}

QString nameOf(const Control& c)
{
    return QString::fromStdString(c.fullName().text());
}

} // namespace

class ParameterCardsTest : public QObject {
    Q_OBJECT

private slots:
    void sixteenCardsWithDistinctWindows()
    {
        std::set<std::string> names;
        for (const auto& w : cards()) {
            QVERIFY2(names.insert(w.name).second, w.name.c_str());
            QVERIFY(w.mdiChild);
            QCOMPARE(w.windowState, WindowState::Maximized);
            QCOMPARE(w.backColor, std::optional<Colour>(rgb(192, 192, 192)));
        }
        QCOMPARE(names.size(), std::size_t(16));
    }

    // "Pr" and the numbers, several joined by the ideographic comma; the number labels, read top
    // to bottom, show the same numbers (trailing spaces aside).
    void captionAndNumberLabelsNameTheCardsParameters_data() { addCardRows(); }
    void captionAndNumberLabelsNameTheCardsParameters()
    {
        QFETCH(QString, window);
        const WindowDescription& w = card(window);
        const QStringList numbers = parametersOf(window);
        QVERIFY2(!numbers.isEmpty(), "card name is not frmPR plus its parameter numbers");
        QCOMPARE(QString::fromStdString(w.caption), "Pr" + numbers.join(u'、'));

        std::vector<const Control*> numberLabels;
        for (const auto& c : w.controls)
            if (c.kind == kind::Label && c.font && c.font->points == 42)
                numberLabels.push_back(&c);
        std::sort(numberLabels.begin(), numberLabels.end(), [](auto* a, auto* b) { return a->top < b->top; });
        QStringList shown;
        for (const auto* c : numberLabels)
            shown << QString::fromStdString(c->caption).trimmed();
        QCOMPARE(shown, numbers);
    }

    // Labels and the close button are in the tab order, the close button at 3 on every card.
    void closeButtonHoldsTabIndexThree_data() { addCardRows(); }
    void closeButtonHoldsTabIndexThree()
    {
        QFETCH(QString, window);
        for (const auto& c : card(window).controls) {
            if (c.kind == kind::Label || c.kind == kind::CommandButton)
                QVERIFY2(c.tabIndex.has_value(), qPrintable(nameOf(c)));
            if (c.kind == kind::CommandButton)
                QCOMPARE(c.tabIndex, std::optional<int>(3));
        }
    }

    // The close button lies in front of everything, the number label Label1(0) behind everything;
    // no name(index) occurs twice.
    void storedOrderFrameAndUniqueNames_data() { addCardRows(); }
    void storedOrderFrameAndUniqueNames()
    {
        QFETCH(QString, window);
        const auto& controls = card(window).controls;
        QVERIFY(controls.size() > 2);
        QCOMPARE(nameOf(controls.front()), QString("Command1"));
        QCOMPARE(controls.front().kind, kind::CommandButton);
        QCOMPARE(controls.front().left, 10920);
        QCOMPARE(controls.front().top, 120);
        QCOMPARE(nameOf(controls.back()), QString("Label1(0)"));
        std::set<QString> seen;
        for (const auto& c : controls) {
            QVERIFY2(seen.insert(nameOf(c)).second, qPrintable(nameOf(c)));
            QVERIFY2(c.children.empty(), "cards have no containers");
        }
        // Exactly one close button and no other kind of control than the four a card uses.
        QCOMPARE(std::count_if(controls.begin(), controls.end(), [](const Control& c) { return c.kind == kind::CommandButton; }), 1);
        for (const auto& c : controls)
            QVERIFY(c.kind == kind::Label || c.kind == kind::Line || c.kind == kind::Image
                    || c.kind == kind::CommandButton);
    }

    // The right and bottom edges of the controls (a line's end points included) reach exactly as
    // far as each card is known to reach; a mistyped position or size shows here.
    void controlsReachTheStatedExtent_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        const std::map<QString, std::pair<int, int>> reach{
            {"frmPR02", {11655, 8400}}, {"frmPR03", {11535, 8040}}, {"frmPR04", {11655, 8040}},
            {"frmPR05", {11655, 8400}}, {"frmPR06", {11655, 8655}}, {"frmPR10", {11655, 6480}},
            {"frmPR11", {11535, 6240}}, {"frmPR12", {11535, 6720}}, {"frmPR44", {11655, 8040}},
            {"frmPR45", {11655, 8220}}, {"frmPR50", {11655, 6720}}, {"frmPR51", {11655, 7680}},
            {"frmPR52", {11895, 6840}}, {"frmPR53_56", {11775, 8400}}, {"frmPR57", {11655, 8040}},
            {"frmPR58_59", {11955, 7800}},
        };
        for (const auto& w : cards()) {
            const QString name = QString::fromStdString(w.name);
            QVERIFY2(reach.count(name), qPrintable(name));
            QTest::newRow(w.name.c_str()) << name << reach.at(name).first << reach.at(name).second;
        }
    }
    void controlsReachTheStatedExtent()
    {
        QFETCH(QString, window);
        QFETCH(int, right);
        QFETCH(int, bottom);
        int maxRight = 0, maxBottom = 0;
        for (const auto& c : card(window).controls) {
            if (c.kind == kind::Line) {
                maxRight = std::max({maxRight, c.x1, c.x2});
                maxBottom = std::max({maxBottom, c.y1, c.y2});
                QVERIFY2(c.x1 == c.x2 || c.y1 == c.y2, qPrintable(nameOf(c)));
            } else {
                QVERIFY2(c.left >= 0 && c.top >= 0 && c.width > 0 && c.height > 0, qPrintable(nameOf(c)));
                maxRight = std::max(maxRight, c.left + c.width);
                maxBottom = std::max(maxBottom, c.top + c.height);
            }
        }
        QCOMPARE(maxRight, right);
        QCOMPARE(maxBottom, bottom);
    }

    // Title labels carry the number (42) and name (36) fonts; note-style labels, and only they,
    // are set in the regular weight; every label is one of the three styles.
    void labelsKeepToTheThreeStyles_data() { addCardRows(); }
    void labelsKeepToTheThreeStyles()
    {
        QFETCH(QString, window);
        for (const auto& c : card(window).controls) {
            if (c.kind != kind::Label)
                continue;
            QVERIFY2(c.font && QString(c.font->face) == u"黑体", qPrintable(nameOf(c)));
            const Style style = styleOf(c);
            QVERIFY2(style != Style::Other, qPrintable(nameOf(c)));
            const bool regular = c.font->weight == Regular;
            QVERIFY2(regular == (style == Style::Note), qPrintable(nameOf(c)));
            if (style == Style::Title)
                QVERIFY2(c.font->points == 42 || c.font->points == 36, qPrintable(nameOf(c)));
            if (style == Style::Note)
                QVERIFY2(c.font->points == 21.75, qPrintable(nameOf(c)));
            QVERIFY2(c.visible, qPrintable(nameOf(c)));
        }
    }

    // Rules are thin, the column rule Line1(7) 3 pixels and the note rule Line2 4 pixels wide.
    void ruleWeights_data() { addCardRows(); }
    void ruleWeights()
    {
        QFETCH(QString, window);
        for (const auto& c : card(window).controls) {
            if (c.kind != kind::Line)
                continue;
            const QString name = nameOf(c);
            const int expected = name == "Line2" ? 4 : name == "Line1(7)" ? 3 : 1;
            QVERIFY2(c.borderWidth == expected, qPrintable(name));
            if (expected > 1)
                QVERIFY2(c.x1 == c.x2, qPrintable(name + " is a vertical rule"));
        }
    }

    // Each picture exists as a resource of its window, as a 24-bit BMP of its drawing's size.
    void picturesAreStoredBitmaps_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("Pr45 not inverted") << "frmPR45" << "Image1(0)" << QSize(271, 140);
        QTest::newRow("Pr45 inverted") << "frmPR45" << "Image1(1)" << QSize(271, 140);
        QTest::newRow("Pr58/59 ramps") << "frmPR58_59" << "Image1" << QSize(445, 245);
    }
    void picturesAreStoredBitmaps()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QSize, pixels);
        const Control* image = nullptr;
        for (const auto& c : card(window).controls)
            if (nameOf(c) == control)
                image = &c;
        QVERIFY(image);
        QCOMPARE(image->kind, kind::Image);
        QVERIFY(image->stretch);
        QString file = control;
        file.replace('(', '_').remove(')');
        QCOMPARE(QString::fromStdString(image->picture), ":/assets/" + window + "/" + file + ".bmp");
        QFile f(QString::fromStdString(image->picture));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const PictureInfo info = readPictureInfo(f.readAll());
        QVERIFY(info.valid);
        QCOMPARE(info.format, PictureFormat::Bmp24);
        QCOMPARE(QSize(info.width, info.height), pixels);
    }
};

QTEST_MAIN(ParameterCardsTest)
#include "test_parameter_cards.moc"
