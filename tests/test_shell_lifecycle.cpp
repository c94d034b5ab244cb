// Opening and closing pages from the main window's menu, on small hand-written pages that are
// registered and bound exactly as the course's own pages are.
#include "shell/course.h"
#include "pages/course_page.h"
#include "pages/page_lifecycle.h"
#include "support/course_fixture.h"
#include "support/page_table.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

using namespace sc;

namespace {

// A page with state a user can change: a box to tick, an option to select, a line to reveal.
WindowDescription samplePage(const char* name, const char* caption, const char* item)
{
    return Page(name, caption, item, 11880, 6225, std::nullopt, {
        CloseButton(11160, 120, 0),
        CheckBox("Check1", 600, 600, 2400, 375, "位置控制", songti(12, Regular), 1),
        OptionButton({"Option1", 0}, 600, 1200, 2400, 375, "一", songti(12, Regular), 2),
        OptionButton({"Option1", 1}, 600, 1700, 2400, 375, "二", songti(12, Regular), 3),
        Label("Label1", 600, 2400, 4000, 375, "说明", songti(12, Regular), 4).hidden(),
    });
}

// A page with a close handler of its own that does more after the common closing.
int ownCloseRuns = 0;
WindowDescription pageWithOwnClose()
{
    auto page = samplePage("Frm控制方式", "控制方式", "控制方式");
    page.handlers["Command1_Click"] = [](Event& e) {
        closePage(e.forms, "Frm控制方式");
        ++ownCloseRuns;
    };
    return page;
}

// The course's own windows other than its pages (the title screen, the main window), with these
// pages in place of its own.
std::vector<WindowDescription> catalogue()
{
    std::vector<WindowDescription> windows = courseWindows();
    std::erase_if(windows, [](const WindowDescription& w) { return w.mdiChild; });
    // frmPR05 is left out: its item must stay harmless until its page exists.
    for (auto&& page : {samplePage("frmPR02", "Pr02", "PR02"), samplePage("frmPR03", "Pr03", "PR03"), samplePage("frmPR04", "Pr04", "pr04"),
                        pageWithOwnClose()})
        windows.push_back(page);
    return windows;
}

// The course as the program starts it, on the pages above.
sc::test::Course::Options onSamplePages()
{
    return {.windows = catalogue()};
}

enum class CloseWay { Button, CloseBox, CtrlF4, CtrlF4Restored };

void closeBy(sc::test::Course& c, const char* page, CloseWay way)
{
    switch (way) {
    case CloseWay::Button:
        QTest::mouseClick(c.forms.window(page)->control("Command1"), Qt::LeftButton);
        break;
    case CloseWay::CloseBox:
        c.frameOf(page)->close();
        break;
    case CloseWay::CtrlF4Restored:
        qobject_cast<QMdiSubWindow*>(c.frameOf(page))->showNormal();
        [[fallthrough]];
    case CloseWay::CtrlF4:
        QCOMPARE(c.frontPage(), c.frameOf(page));
        QTest::keyClick(c.mainFrame(), Qt::Key_F4, Qt::ControlModifier);
        break;
    }
    c.settle();
}

} // namespace

class ShellLifecycleTest : public QObject {
    Q_OBJECT
private slots:
    void openingShowsPageMaximizedInFrontAndGreysItsItem()
    {
        sc::test::Course c(onSamplePages());
        QVERIFY(c.item("PR02")->isEnabled());
        c.choose("PR02");
        QVERIFY(c.forms.isLoaded("frmPR02"));
        auto* page = qobject_cast<QMdiSubWindow*>(c.frameOf("frmPR02"));
        QVERIFY(page && page->isVisible() && page->isMaximized());
        QCOMPARE(c.frontPage(), page);
        QVERIFY(!c.item("PR02")->isEnabled());
        QVERIFY(c.item("PR03")->isEnabled());
    }

    void closingByAnyMeansRestoresItemAndReopensFresh_data()
    {
        QTest::addColumn<CloseWay>("way");
        QTest::addColumn<QByteArray>("page");
        for (const char* page : {"frmPR02", "Frm控制方式"}) {
            QTest::addRow("close button, %s", page) << CloseWay::Button << QByteArray(page);
            QTest::addRow("close box, %s", page) << CloseWay::CloseBox << QByteArray(page);
            QTest::addRow("Ctrl+F4, %s", page) << CloseWay::CtrlF4 << QByteArray(page);
            QTest::addRow("Ctrl+F4 on the restored page, %s", page) << CloseWay::CtrlF4Restored << QByteArray(page);
        }
    }
    void closingByAnyMeansRestoresItemAndReopensFresh()
    {
        QFETCH(CloseWay, way);
        QFETCH(QByteArray, page);
        const char* item = page == "frmPR02" ? "PR02" : "控制方式";
        sc::test::Course c(onSamplePages());
        ownCloseRuns = 0;
        c.choose(item);
        LiveWindow* live = c.forms.window(page.constData());
        live->setValue("Check1", -1, 1);
        live->setValue("Option1", 1, 1);
        live->setVisible("Label1", -1, true);

        closeBy(c, page, way);
        QVERIFY(!c.forms.isLoaded(page.constData()));
        QCOMPARE(c.windowsOf(page.toStdString()), 0);
        QVERIFY(c.item(item)->isEnabled());
        if (page == "Frm控制方式")
            QVERIFY(ownCloseRuns > 0); // its own handler, not the common one, did the closing

        c.choose(item);
        live = c.forms.window(page.constData());
        QVERIFY(live);
        QCOMPARE(live->value("Check1"), 0);
        QCOMPARE(live->value("Option1", 0), 0);
        QCOMPARE(live->value("Option1", 1), 0);
        QVERIFY(!live->visible("Label1"));
        QVERIFY(!c.item(item)->isEnabled());
    }

    void closingTheFrontPageShowsTheOneOpenedBeforeIt()
    {
        sc::test::Course c(onSamplePages());
        for (const char* item : {"PR02", "PR03", "pr04"})
            c.choose(item);
        for (const char* item : {"PR02", "PR03", "pr04"})
            QVERIFY2(!c.item(item)->isEnabled(), item);
        QCOMPARE(c.frontPage(), c.frameOf("frmPR04"));

        closeBy(c, "frmPR04", CloseWay::Button);
        QCOMPARE(c.frontPage(), c.frameOf("frmPR03"));
        QVERIFY(c.frameOf("frmPR03")->isVisible());
        QVERIFY(c.frameOf("frmPR03")->isMaximized());
        QVERIFY(c.item("pr04")->isEnabled());
        QVERIFY(!c.item("PR03")->isEnabled());
        QVERIFY(!c.item("PR02")->isEnabled());

        closeBy(c, "frmPR03", CloseWay::CtrlF4);
        QCOMPARE(c.frontPage(), c.frameOf("frmPR02"));
        QVERIFY(c.frameOf("frmPR02")->isMaximized());
        QVERIFY(!c.item("PR02")->isEnabled());
    }

    // Restoring the front page is the other way to reach the pages behind; closing it then
    // leaves the page that comes forward restored as well.
    void closingARestoredFrontPageKeepsThePageBehindRestored()
    {
        sc::test::Course c(onSamplePages());
        c.choose("PR02");
        c.choose("PR03");
        qobject_cast<QMdiSubWindow*>(c.frameOf("frmPR03"))->showNormal();
        closeBy(c, "frmPR03", CloseWay::CloseBox);
        QCOMPARE(c.frontPage(), c.frameOf("frmPR02"));
        QVERIFY(c.frameOf("frmPR02")->isVisible());
        QVERIFY(!c.frameOf("frmPR02")->isMaximized());
    }

    // A page behind the front one is reached with the usual key for the next child window.
    void ctrlF6BringsTheNextPageToFront()
    {
        sc::test::Course c(onSamplePages());
        c.choose("PR02");
        c.choose("PR03");
        QCOMPARE(c.frontPage(), c.frameOf("frmPR03"));
        QTest::keyClick(c.mainFrame(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(c.frontPage(), c.frameOf("frmPR02"));
        QVERIFY(c.frameOf("frmPR02")->isVisible());
        // Bringing a page forward is not opening it: both items stay greyed, both pages stay single.
        QVERIFY(!c.item("PR02")->isEnabled() && !c.item("PR03")->isEnabled());
        QCOMPARE(c.windowsOf("frmPR02") + c.windowsOf("frmPR03"), 2);
    }

    void aPageNeverHasTwoWindows()
    {
        sc::test::Course c(onSamplePages());
        c.choose("PR02");
        c.choose("PR02");                       // greyed: not chosen
        c.forms.deliver("MDIForm1", "PR02_Click"); // even a direct call only brings it forward
        QCOMPARE(c.windowsOf("frmPR02"), 1);
        QCOMPARE(c.forms.mdiArea()->subWindowList().size(), 1);
        QVERIFY(!c.item("PR02")->isEnabled());
    }

    // Until a page is written its item opens nothing and stays choosable.
    void itemOfAnUnwrittenPageDoesNothing()
    {
        sc::test::Course c(onSamplePages());
        c.choose("pr05");
        QVERIFY(c.forms.mdiArea()->subWindowList().isEmpty());
        QVERIFY(c.item("pr05")->isEnabled());
    }

    void endingTheMainWindowClosesEveryPageAndEndsTheProgram_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("退出") << true;
        QTest::newRow("main window close box") << false;
    }
    void endingTheMainWindowClosesEveryPageAndEndsTheProgram()
    {
        QFETCH(bool, byMenu);
        sc::test::Course c(onSamplePages());
        ownCloseRuns = 0;
        for (const char* item : {"PR02", "控制方式", "PR03"})
            c.choose(item);
        std::vector<std::string> unloaded;
        c.forms.onUnloaded = [&](const std::string& w) { unloaded.push_back(w); };
        QSignalSpy ended(&c.forms, &Forms::programEnded);
        // The end is announced before any page closes: the end's time bound covers the closings.
        std::vector<std::size_t> unloadedWhenEnding;
        connect(&c.forms, &Forms::programEnding, this, [&] { unloadedWhenEnding.push_back(unloaded.size()); });

        if (byMenu)
            c.choose("退出");
        else
            c.mainFrame()->close();

        // The pages go first, the front one first, each running its own closing; then the main window.
        QCOMPARE(unloaded, (std::vector<std::string>{"frmPR03", "Frm控制方式", "frmPR02", "MDIForm1"}));
        QCOMPARE(ownCloseRuns, 1);
        QCOMPARE(unloadedWhenEnding, std::vector<std::size_t>{0});
        for (const char* w : {"frmPR02", "frmPR03", "Frm控制方式", "MDIForm1"})
            QVERIFY2(!c.forms.isLoaded(w), w);
        QTRY_COMPARE(ended.count(), 1);
        c.settle();
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // The course's own pages, each through its own item and its own close button.
    void everyCoursePageOpensAndClosesFromItsItem_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("item");
        for (const auto& row : pageTable)
            QTest::newRow(row.page.c_str()) << QByteArray::fromStdString(row.page) << QByteArray::fromStdString(row.item);
    }
    void everyCoursePageOpensAndClosesFromItsItem()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, item);
        sc::test::Course course;
        Forms& forms = course.forms;
        QVERIFY2(forms.description(page.constData()), "a page of the table is missing from the course");
        QAction* action = course.mainFrame()->findChild<QAction*>(QString::fromUtf8(item));
        QVERIFY(action && action->isEnabled());

        action->trigger();
        LiveWindow* live = forms.window(page.constData());
        QVERIFY(live);
        QCOMPARE(forms.mdiArea()->activeSubWindow(), live->frame());
        QVERIFY(live->frame()->isMaximized());
        QVERIFY(!action->isEnabled());

        QTest::mouseClick(live->control("Command1"), Qt::LeftButton);
        QVERIFY(!forms.isLoaded(page.constData()));
        QVERIFY(action->isEnabled());
    }

    void openingSomethingThatIsNotAPageIsAProgrammingError()
    {
        sc::test::Course c(onSamplePages());
        QVERIFY_THROWS_EXCEPTION(std::logic_error, openPage(c.forms, "show1"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, closePage(c.forms, "MDIForm1"));
        QVERIFY(c.forms.isLoaded("MDIForm1"));
    }
};

QTEST_MAIN(ShellLifecycleTest)
#include "test_shell_lifecycle.moc"
