// The four I/F signal pages as the user meets them: opened from the menu, options chosen with
// the mouse and the keyboard, the explanation area right of the column, closing and reopening.
#include "model/forms.h"
#include "pages/course_page.h"
#include "pages/wiring/signal_selection.h"
#include "support/course_fixture.h"
#include "support/page_table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

// The window name and the number of signal options of each I/F page, used to bound the option and
// frame loops.
struct SignalPage {
    const char* window;
    int signalCount;
};

const SignalPage signalPages[] = {
    {"FrmIF开关量输入", 10},
    {"FrmIF模拟量输入", 3},
    {"FrmIF开关量输出", 6},
    {"FrmIF数字量输出", 3},
};

// The item that opens a page, as its description names it.
std::string menuItemOf(const SignalPage& p)
{
    // Looks the window up in the course's page table and returns the menu item that opens it. A
    // window missing from the table ends the run.
    const PageEntry* row = findPage(p.window);
    if (!row)
        qFatal("%s is not a page of the course", p.window);
    return row->item;
}

// Maps a fetched window name back to its table entry; an unknown name ends the run through qFatal.
const SignalPage& signalPage(const QString& window)
{
    for (const auto& p : signalPages)
        if (window == QString::fromUtf8(p.window))
            return p;
    qFatal("not a signal page");
}

LiveWindow& open(const sc::test::Course& course, const SignalPage& p)
{
    // Opens the page the way a user does, through its menu item. Q_ASSERT is compiled out in
    // release builds, so there a null page is dereferenced.
    LiveWindow* page = course.open(menuItemOf(p), p.window);
    Q_ASSERT(page);
    return *page;
}

// What the area right of the option column shows: the names of the visible frames and diagram.
QString shownArea(const LiveWindow& page, int signalCount)
{
    // Frames are listed in ascending index, followed by Image1, and joined with commas; the result
    // is empty when nothing is visible. With only the third frame shown it reads "Frame1(2)", the
    // same format elementOf produces.
    QStringList shown;
    for (int i = 0; i < signalCount; ++i)
        if (page.visible("Frame1", i))
            shown << QStringLiteral("Frame1(%1)").arg(i);
    if (page.visible("Image1"))
        shown << QStringLiteral("Image1");
    return shown.join(u',');
}

QString elementOf(int option)
{
    // The diagram option maps to Image1 and every other option to its own frame, in the format
    // shownArea uses.
    return option == diagramOptionIndex ? QStringLiteral("Image1") : QStringLiteral("Frame1(%1)").arg(option);
}

QList<int> selectedOptions(const LiveWindow& page, int signalCount)
{
    // An option counts as selected when its value is nonzero. The signals come first in ascending
    // order and the diagram last, so a lone selection compares equal to a one-element list.
    QList<int> selected;
    for (int i = 0; i < signalCount; ++i)
        if (page.value("Option1", i))
            selected << i;
    if (page.value("Option1", diagramOptionIndex))
        selected << diagramOptionIndex;
    return selected;
}

void clickOption(LiveWindow& page, int index)
{
    QWidget* option = page.control("Option1", index);
    // A failing QVERIFY here returns only from this helper; the calling test carries on and
    // reports the failure afterwards.
    QVERIFY(option && option->isVisible());
    QTest::mouseClick(option, Qt::LeftButton, {}, option->rect().center());
}

// The control of the page's client area that is on top at a point given in twips at 96 dpi.
QString topControlAt(const LiveWindow& page, int xTwips, int yTwips)
{
    // 1440 twips per inch over 96 dpi gives 15 twips per pixel, so the point 6000,4000 becomes
    // pixel 400,266. childAt returns the deepest widget there, and the loop climbs to the client's
    // direct child, so a hit on a line inside a frame reports the frame. The result is empty where
    // only the background shows.
    QWidget* w = page.client()->childAt(xTwips / 15, yTwips / 15);
    while (w && w->parentWidget() != page.client())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class WiringSignalPages : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithFocusOnCloseButton_data();
    void opensEmptyWithFocusOnCloseButton();
    void selectionFollowsTheChosenOption_data();
    void selectionFollowsTheChosenOption();
    void arrowKeysSelectLikeClicks_data();
    void arrowKeysSelectLikeClicks();
    void overlappingElementsShowOnlyTheSelectedOne_data();
    void overlappingElementsShowOnlyTheSelectedOne();
    void reopensEmptyAfterClosingWithASignalShown_data();
    void reopensEmptyAfterClosingWithASignalShown();
    void spaceRightAfterOpeningClosesThePage();
    void ruleLeavesIndicesFromTheSignalCountToNineAlone();
};

void WiringSignalPages::opensEmptyWithFocusOnCloseButton_data()
{
    QTest::addColumn<QString>("window");
    for (const auto& p : signalPages)
        QTest::newRow(p.window) << QString::fromUtf8(p.window);
}

void WiringSignalPages::opensEmptyWithFocusOnCloseButton()
{
    QFETCH(QString, window);
    const auto& p = signalPage(window);
    sc::test::Course course;
    LiveWindow& page = open(course, p);

    // A freshly opened page shows no frame or diagram and has no option selected, but every option
    // and the title are visible.
    QCOMPARE(shownArea(page, p.signalCount), QString());
    QCOMPARE(selectedOptions(page, p.signalCount), QList<int>());
    QCOMPARE(QApplication::focusWidget(), page.control("Command1"));
    for (int i = 0; i < p.signalCount; ++i)
        QVERIFY(page.control("Option1", i)->isVisible());
    QVERIFY(page.control("Option1", diagramOptionIndex)->isVisible());
    QVERIFY(page.control("Label1")->isVisible());
}

// Each row is a path of options chosen one after the other from the empty page; after every
// choice exactly that option is selected and exactly its frame or the diagram is shown.
void WiringSignalPages::selectionFollowsTheChosenOption_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("path");
    for (const auto& p : signalPages) {
        // last is signalCount - 1, which is 2 on the three-signal pages. "downwards and back up"
        // then clicks 2, 1, 2.
        const int last = p.signalCount - 1;
        const auto row = [&](const char* what, QList<int> path) {
            QTest::addRow("%s: %s", p.window, what) << QString::fromUtf8(p.window) << path;
        };
        row("signal, diagram, other signal", {0, diagramOptionIndex, last});
        row("every signal in turn, then the diagram", [&] {
            QList<int> all;
            for (int i = 0; i < p.signalCount; ++i)
                all << i;
            return all << diagramOptionIndex;
        }());
        // Clicking the option that is already selected must keep it selected and its frame shown,
        // not toggle it off.
        row("the selected signal again", {last, last, 0, 0});
        row("the diagram again, then back to a signal", {diagramOptionIndex, diagramOptionIndex, 1});
        row("downwards and back up", {last, last - 1, last});
    }
}

void WiringSignalPages::selectionFollowsTheChosenOption()
{
    QFETCH(QString, window);
    QFETCH(QList<int>, path);
    const auto& p = signalPage(window);
    sc::test::Course course;
    LiveWindow& page = open(course, p);

    for (int option : path) {
        clickOption(page, option);
        // After every click exactly one option is selected and exactly its element is shown,
        // whatever was chosen before.
        QCOMPARE(selectedOptions(page, p.signalCount), QList<int>{option});
        QCOMPARE(shownArea(page, p.signalCount), elementOf(option));
        // The title and the close button stay visible whatever element is shown.
        QVERIFY(page.control("Label1")->isVisible());
        QVERIFY(page.control("Command1")->isVisible());
    }
}

// The option clicked first takes the focus; the arrow key then moves the selection to its
// neighbour in the column, which must show that neighbour's frame as a click would.
void WiringSignalPages::arrowKeysSelectLikeClicks_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    const auto row = [](const char* window, int clicked, Qt::Key key, const char* keyName, int expected) {
        // The key is stored as an int and cast back to Qt::Key when the row is run.
        QTest::addRow("%s: %d %s", window, clicked, keyName) << QString::fromUtf8(window) << clicked << int(key) << expected;
    };
    row("FrmIF开关量输入", 0, Qt::Key_Down, "down", 1);
    row("FrmIF开关量输入", 9, Qt::Key_Up, "up", 8);
    row("FrmIF开关量输入", 4, Qt::Key_Down, "down", 5);
    row("FrmIF模拟量输入", 2, Qt::Key_Up, "up", 1);
    row("FrmIF开关量输出", 3, Qt::Key_Down, "down", 4);
    row("FrmIF开关量输出", 5, Qt::Key_Up, "up", 4);
    row("FrmIF数字量输出", 0, Qt::Key_Down, "down", 1);
    row("FrmIF数字量输出", 2, Qt::Key_Up, "up", 1);
}

void WiringSignalPages::arrowKeysSelectLikeClicks()
{
    QFETCH(QString, window);
    QFETCH(int, clicked);
    QFETCH(int, key);
    QFETCH(int, expected);
    const auto& p = signalPage(window);
    sc::test::Course course;
    LiveWindow& page = open(course, p);

    clickOption(page, clicked);
    // The arrow key acts on the focused option, so the click must first move the focus there from
    // Command1.
    QCOMPARE(QApplication::focusWidget(), page.control("Option1", clicked));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    // The focus, the selection and the shown frame must all move together to the neighbouring
    // option.
    QCOMPARE(QApplication::focusWidget(), page.control("Option1", expected));
    QCOMPARE(selectedOptions(page, p.signalCount), QList<int>{expected});
    QCOMPARE(shownArea(page, p.signalCount), elementOf(expected));
}

// Frames and the diagram share one area and overlap; what the user sees at a point of the area
// is the selected element, or the page's background where it does not reach.
void WiringSignalPages::overlappingElementsShowOnlyTheSelectedOne_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QPoint>("pointTwips");
    QTest::addColumn<QString>("seen");
    const auto row = [](const char* what, const char* window, QList<int> path, QPoint at, const char* seen) {
        QTest::addRow("%s: %s", window, what) << QString::fromUtf8(window) << path << at << QString::fromUtf8(seen);
    };
    // Frame1(3) lies in front of Frame1(5) and overlaps it.
    row("COIN under the hidden ZSP", "FrmIF开关量输出", {3, 5}, {6000, 4000}, "Frame1(5)");
    row("ALM at the diagram's corner", "FrmIF开关量输出", {0}, {2700, 1500}, "Frame1(0)");
    row("diagram in ALM's place", "FrmIF开关量输出", {0, diagramOptionIndex}, {2700, 1500}, "Image1");
    row("CWTL inside CCWTL's area", "FrmIF模拟量输入", {1, 2}, {6000, 6000}, "Frame1(2)");
    // An empty expectation means no child of the client is at that point: the background shows
    // through.
    row("below CWTL, where only CCWTL reached", "FrmIF模拟量输入", {1, 2}, {6000, 6900}, "");
    row("diagram above every frame", "FrmIF模拟量输入", {0, diagramOptionIndex}, {6000, 1400}, "Image1");
    row("CZ below OZ's bottom", "FrmIF数字量输出", {1, 2}, {6000, 7300}, "Frame1(2)");
    row("above CZ, where only OZ reached", "FrmIF数字量输出", {1, 2}, {6000, 2800}, "");
    row("CL after the diagram", "FrmIF开关量输入", {diagramOptionIndex, 4}, {6000, 4500}, "Frame1(4)");
    row("DIV in front of the others", "FrmIF开关量输入", {9}, {6000, 6000}, "Frame1(9)");
}

void WiringSignalPages::overlappingElementsShowOnlyTheSelectedOne()
{
    QFETCH(QString, window);
    QFETCH(QList<int>, path);
    QFETCH(QPoint, pointTwips);
    QFETCH(QString, seen);
    sc::test::Course course;
    LiveWindow& page = open(course, signalPage(window));

    // The options are clicked in order. Only the last click decides what is on top, but each
    // earlier click may leave behind whatever it showed.
    for (int option : path)
        clickOption(page, option);
    QCOMPARE(topControlAt(page, pointTwips.x(), pointTwips.y()), seen);
}

void WiringSignalPages::reopensEmptyAfterClosingWithASignalShown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("selected");
    QTest::newRow("switch inputs, a signal") << QStringLiteral("FrmIF开关量输入") << 7;
    QTest::newRow("analog inputs, the diagram") << QStringLiteral("FrmIF模拟量输入") << diagramOptionIndex;
    QTest::newRow("switch outputs, a signal") << QStringLiteral("FrmIF开关量输出") << 5;
    QTest::newRow("digital outputs, a signal") << QStringLiteral("FrmIF数字量输出") << 2;
}

void WiringSignalPages::reopensEmptyAfterClosingWithASignalShown()
{
    QFETCH(QString, window);
    QFETCH(int, selected);
    const auto& p = signalPage(window);
    sc::test::Course course;

    // A signal is selected and the page is closed with Command1. The window must be unloaded, not
    // merely hidden, so that reopening it builds a fresh page.
    clickOption(open(course, p), selected);
    QTest::mouseClick(course.forms.window(p.window)->control("Command1"), Qt::LeftButton);
    QVERIFY(!course.forms.isLoaded(p.window));

    LiveWindow& again = open(course, p);
    // The reopened page keeps nothing of the earlier selection: nothing shown, nothing selected,
    // and the focus back on Command1.
    QCOMPARE(shownArea(again, p.signalCount), QString());
    QCOMPARE(selectedOptions(again, p.signalCount), QList<int>());
    QCOMPARE(QApplication::focusWidget(), again.control("Command1"));
}

void WiringSignalPages::spaceRightAfterOpeningClosesThePage()
{
    sc::test::Course course;
    const auto& p = signalPages[0];
    open(course, p);

    // Opening gives the focus to Command1, so the first Space press activates the close button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!course.forms.isLoaded(p.window));
    // After closing, the main window's menu item for this page must be enabled.
    QVERIFY(course.forms.window("MDIForm1")->menuEnabled(menuItemOf(p)));
}

// A stray member beyond the signal count (Frame1(5) on a page of two signals) must keep its
// state: the rule recomputes only the frames that belong to signal options.
void WiringSignalPages::ruleLeavesIndicesFromTheSignalCountToNineAlone()
{
    // A minimal main window, so that a page can be shown without the course.
    auto main = WindowDescription{};
    main.name = "MDIForm1";
    main.kind = WindowKind::MDIForm;
    main.clientWidth = 11880;
    main.clientHeight = 8880;
    // The options are listed out of index order with tab indices 0 to 2. Frame1(5) has no
    // .hidden() and so starts visible, standing for a member whose index lies beyond the two
    // signals.
    auto page = Page("Fixture", "fixture", "", 4680, 5565, std::nullopt, {
        OptionButton({"Option1", 10}, 6000, 0, 1500, 375, "d", heiti(12, Regular), 0),
        OptionButton({"Option1", 1}, 0, 600, 1500, 375, "b", heiti(12, Regular), 1),
        OptionButton({"Option1", 0}, 0, 0, 1500, 375, "a", heiti(12, Regular), 2),
        Frame({"Frame1", 5}, 2000, 3000, 3000, 900, "stray", songti(12, Bold), 3, {}),
        Frame({"Frame1", 1}, 2000, 1000, 3000, 900, "b", songti(12, Bold), 4, {}).hidden(),
        Frame({"Frame1", 0}, 2000, 0, 3000, 900, "a", songti(12, Bold), 5, {}).hidden(),
        Image("Image1", 2000, 2000, 3000, 900, "").hidden(),
    });
    // signalSelection(2) tells the rule the page has two signals, so only Frame1(0) and Frame1(1)
    // are recomputed when an option is clicked.
    page.handlers["Option1_Click"] = signalSelection(2);
    Forms forms({main, page});
    forms.show("MDIForm1");
    // The main window is shown before the fixture page, the same order the course uses.
    LiveWindow* live = forms.show("Fixture");

    for (int option : {0, diagramOptionIndex, 1}) {
        clickOption(*live, option);
        QCOMPARE(shownArea(*live, 2), elementOf(option));
        // After every click, including the one that shows the diagram, the stray Frame1(5) must
        // still be visible.
        QVERIFY(live->visible("Frame1", 5));
    }
}

QTEST_MAIN(WiringSignalPages)
#include "test_wiring_signal_pages.moc"
