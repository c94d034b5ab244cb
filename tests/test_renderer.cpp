// The renderer over small hand-written windows: stacking, clipping, Unload re-entrance,
// timers, focus and Tab order, option groups, and events by name.
#include "model/control_widgets.h"
#include "model/forms.h"
#include "pages/course_page.h"
#include "support/test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>

using namespace sc;

namespace {

WindowDescription mainForm()
{
    // The single menu entry is named Open; the menu test finds it as a QAction of that name and
    // binds Open_Click. The fixture shows this window as Main.
    return test::mainWindow({{"Open", "Open", true, false, {}}});
}

// Two overlapping labels, a line, a frame holding two options and a label reaching past it,
// a label at a negative position, a timer, a close button.
WindowDescription samplePage()
{
    // Sizes are in twips, and the tests expect 15 twips per pixel. So Label1(0) covers 0..99 by
    // 0..39 px, and Label1(1) covers 50..149 by 20..59 px. The close button is looked up as
    // Command1. Each control's last number acts as its tab order, as the focus test shows.
    auto page = Page("Sample", "Sample", "Open", 4680, 3195, rgb(192, 192, 192),
                     {
                         CloseButton(3000, 120, 3),
                         Label({"Label1", 0}, 0, 0, 1500, 600, "front", heiti(12, Bold), 4).back(rgb(255, 0, 0)),
                         Label({"Label1", 1}, 750, 300, 1500, 600, "back", heiti(12, Bold), 5).back(rgb(0, 0, 255)),
                         Label({"Label1", 2}, -300, 1500, 900, 300, "cut", heiti(12, Regular), 6),
                         Frame({"Frame1", 0}, 0, 2000, 2000, 1200, "group", songti(12, Regular), 0,
                               {
                                   OptionButton({"Option1", 0}, 120, 240, 1500, 300, "one", songti(12, Regular), 2),
                                   OptionButton({"Option1", 1}, 120, 600, 1500, 300, "two", songti(12, Regular), 1),
                                   Label("Wide", 1500, 900, 3000, 600, "wide", songti(12, Regular), 7),
                               }),
                         Frame({"Frame1", 1}, 2100, 2000, 2000, 1200, "other", songti(12, Regular), 8,
                               {
                                   OptionButton({"Option1", 10}, 120, 240, 1500, 300, "ten", songti(12, Regular), 9),
                               }),
                         Line("Line1", 0, 1800, 3000, 1800, 3),
                     });
    return page;
}

struct Fixture {
    // clock is declared before forms, so it is built first and destroyed last. The body hands
    // forms its factory before anything is shown, so every timer runs on the manual clock.
    Fixture()
        : forms({mainForm(), samplePage()})
    {
        forms.setTickerFactory(clock.factory());
        forms.show("Main");
    }
    test::ManualClock clock;
    Forms forms;
};

QColor pixelAt(QWidget* client, QPoint p)
{
    // Grabbing a one-pixel region also paints the client's children, so the colour is whatever
    // lies on top at that point.
    return client->grab(QRect(p, QSize(1, 1))).toImage().pixelColor(0, 0);
}

} // namespace

class RendererTest : public QObject {
    Q_OBJECT
private slots:
    void firstListedIsInFront()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        // (60, 30) px lies in both labels; the first listed (red) covers the second (blue).
        QCOMPARE(pixelAt(w->client(), {60, 30}), QColor(255, 0, 0));
        // (140, 50) px lies only in the back label, because the front label ends at x 99.
        QCOMPARE(pixelAt(w->client(), {140, 50}), QColor(0, 0, 255));
    }

    void childrenAreClippedAndNegativePositionsCutOff()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        QWidget* wide = w->control("Wide");
        QWidget* frame = w->control("Frame1", 0);
        QCOMPARE(wide->parentWidget(), frame);
        QCOMPARE(wide->geometry(), QRect(100, 60, 200, 40)); // measured from the frame's outer edge
        QVERIFY(wide->geometry().right() > frame->width()); // Qt clips it to the frame
        // Label1(2) is placed at -300 twips, which is -20 px; it keeps that position rather than
        // being clamped to 0.
        QCOMPARE(w->control("Label1", 2)->geometry().left(), -20);
    }

    void lineCoversItsPixelsWithBothEnds()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        // 3 px across, centred on y 120; x 0 to 200 inclusive.
        QCOMPARE(w->control("Line1")->geometry(), QRect(0, 119, 201, 3));
    }

    void hiddenFrameHidesItsChildren()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        // Hiding the frame hides its children on screen, and showing the frame again brings them
        // back.
        w->setVisible("Frame1", 0, false);
        QVERIFY(!w->control("Option1", 0)->isVisible());
        QVERIFY(w->visible("Option1", 0)); // its own Visible is still true
        w->setVisible("Frame1", 0, true);
        QVERIFY(w->control("Option1", 0)->isVisible());
    }

    void optionsAreGroupedPerContainerAndRaiseClickWhenSelected()
    {
        Fixture f;
        std::vector<int> clicks;
        // Trace: Option1(0) is selected and raises index 0. Option1(10) sits in the other frame,
        // so it raises 10 without clearing Option1(0). Option1(1) clears Option1(0) and raises 1.
        // Clicking the selected option again raises nothing.
        f.forms.bind("Sample", "Option1_Click", [&](Event& e) { clicks.push_back(e.index); });
        LiveWindow* w = f.forms.show("Sample");
        QCOMPARE(w->value("Option1", 0) + w->value("Option1", 1) + w->value("Option1", 10), 0);
        QTest::mouseClick(w->control("Option1", 0), Qt::LeftButton, {}, QPoint(80, 10)); // on the text
        QTest::mouseClick(w->control("Option1", 10), Qt::LeftButton);
        QCOMPARE(w->value("Option1", 0), 1); // another frame: stays
        QTest::mouseClick(w->control("Option1", 1), Qt::LeftButton);
        QCOMPARE(w->value("Option1", 0), 0);
        QTest::mouseClick(w->control("Option1", 1), Qt::LeftButton); // already selected
        QCOMPARE((clicks), (std::vector<int>{0, 10, 1}));
    }

    // Tab order trace: Option1(1) has 1. Option1(0) has 2 but shares its group, so it is skipped.
    // Command1 has 3, and labels and frames take no focus. Option1(10) has 9, and after it the
    // order wraps.
    void focusGoesToLowestTabIndexAndTabFollowsIt()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        // Qt gives keyboard focus only within the active window, so the main window is activated
        // before focus is checked.
        QApplication::setActiveWindow(f.forms.mainWindow());
        QCOMPARE(QApplication::focusWidget(), w->control("Option1", 1)); // TabIndex 1; frames never
        // Tab visits an option group once, as desktop dialogs do; the arrows move inside it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->control("Command1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->control("Option1", 10));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->control("Option1", 1)); // from the last back to the first
        QCOMPARE(w->value("Option1", 0) + w->value("Option1", 1), 0); // focus alone selects nothing
    }

    void spacePressesTheFocusedButton()
    {
        Fixture f;
        int clicks = 0;
        f.forms.bind("Sample", "Command1_Click", [&](Event&) { ++clicks; });
        LiveWindow* w = f.forms.show("Sample");
        // Focus is set directly so that the key press reaches the button as the focused widget.
        w->control("Command1")->setFocus();
        QTest::keyClick(w->control("Command1"), Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // Form_Unload runs the closing, which asks to unload the same window again: nothing happens.
    void unloadInsideUnloadDoesNothing()
    {
        // Trace: the click counts closing 1 and unloads Sample. Form_Unload then counts 1 and
        // delivers the click again, which counts closing 2. That second click asks to unload
        // Sample while its unload is still running, and the request does nothing.
        Fixture f;
        int unloads = 0, closings = 0;
        f.forms.bind("Sample", "Command1_Click", [&](Event& e) {
            ++closings;
            e.forms.unload("Sample");
        });
        f.forms.bind("Sample", "Form_Unload", [&](Event& e) {
            ++unloads;
            e.forms.deliver("Sample", "Command1_Click");
        });
        LiveWindow* w = f.forms.show("Sample");
        QTest::mouseClick(w->control("Command1"), Qt::LeftButton);
        QCOMPARE(unloads, 1);
        QCOMPARE(closings, 2);
        QVERIFY(!f.forms.isLoaded("Sample"));
        f.forms.unload("Sample"); // not loaded: nothing
        QCOMPARE(unloads, 1);
    }

    void cancelledUnloadKeepsTheWindow()
    {
        Fixture f;
        // Setting the event's cancel flag to a nonzero value inside Form_Unload stops the unload.
        f.forms.bind("Sample", "Form_Unload", [](Event& e) { *e.cancel = 1; });
        f.forms.show("Sample");
        f.forms.unload("Sample");
        QVERIFY(f.forms.isLoaded("Sample"));
    }

    void closeBoxUnloadsThePage()
    {
        Fixture f;
        int unloads = 0;
        f.forms.bind("Sample", "Form_Unload", [&](Event&) { ++unloads; });
        LiveWindow* w = f.forms.show("Sample");
        // Closing the MDI sub-window, as its close box does, takes the same unload path and raises
        // Form_Unload once.
        qobject_cast<QMdiSubWindow*>(w->frame())->close();
        QCOMPARE(unloads, 1);
        QVERIFY(!f.forms.isLoaded("Sample"));
    }

    void reloadStartsFromTheDescription()
    {
        // Changes made at run time are lost on unload: the second show rebuilds the window from
        // its description.
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        w->setValue("Option1", 0, 1);
        w->setVisible("Label1", 0, false);
        f.forms.unload("Sample");
        w = f.forms.show("Sample");
        QCOMPARE(w->value("Option1", 0), 0);
        QVERIFY(w->visible("Label1", 0));
    }

    void showingAVisiblePageOnlyActivatesIt()
    {
        // Showing an already loaded page returns the same LiveWindow. It raises no second
        // Form_Load and adds no second sub-window.
        Fixture f;
        int loads = 0;
        f.forms.bind("Sample", "Form_Load", [&](Event&) { ++loads; });
        LiveWindow* first = f.forms.show("Sample");
        LiveWindow* again = f.forms.show("Sample");
        QCOMPARE(first, again);
        QCOMPARE(loads, 1);
        QCOMPARE(f.forms.mdiArea()->subWindowList().size(), 1);
        QVERIFY(first->frame()->isMaximized());
    }

    void menuItemsRaiseTheirClickAndCanBeDisabled()
    {
        Fixture f;
        int opened = 0;
        f.forms.bind("Main", "Open_Click", [&](Event&) { ++opened; });
        LiveWindow* main = f.forms.window("Main");
        auto* action = f.forms.mainWindow()->findChild<QAction*>("Open");
        QVERIFY(action);
        // The enabled action raises Open_Click once. After setMenuEnabled turns the entry off, the
        // second trigger is ignored.
        action->trigger();
        main->setMenuEnabled("Open", false);
        QVERIFY(!main->menuEnabled("Open"));
        action->trigger(); // a disabled action does not trigger
        QCOMPARE(opened, 1);
    }

    // First tick one interval after Load; none after Unload.
    void timerTicksFromLoadAndStopsWithTheWindow()
    {
        WindowDescription splash;
        splash.name = "Splash";
        // The timer is nested inside a picture box of a window with no main window. Trace at
        // interval 700: 699 ms give no tick, 1 more gives the tick at 700, and 1400 more give
        // ticks at 1400 and 2100.
        splash.controls = {PictureBox("Picture1", 0, 0, 1500, 1500, 0, {Timer("Timer1", 0, 0, 700)})};
        test::ManualClock clock;
        Forms forms({splash});
        forms.setTickerFactory(clock.factory());
        std::vector<long> ticks;
        forms.bind("Splash", "Timer1_Timer", [&](Event&) { ticks.push_back(clock.now); });
        forms.show("Splash");
        clock.advance(699);
        QVERIFY(ticks.empty());
        clock.advance(1);
        clock.advance(1400);
        QCOMPARE((ticks), (std::vector<long>{700, 1400, 2100}));
        forms.unload("Splash");
        // After the unload, 5000 more milliseconds add no tick.
        clock.advance(5000);
        QCOMPARE(ticks.size(), size_t(3));
    }

    void timerDeliversOneTickAtATimeWithQt()
    {
        WindowDescription splash;
        splash.name = "Splash";
        splash.controls = {Timer("Timer1", 0, 0, 10)};
        // No ticker factory is set, so the timer runs on Qt's event loop at a 10 ms interval. Each
        // call blocks for 50 ms, so 200 ms of waiting leaves room for about four calls. Many more
        // calls would mean ticks had queued up during the sleep.
        Forms forms({splash});
        int ticks = 0;
        forms.bind("Splash", "Timer1_Timer", [&](Event&) {
            ++ticks;
            QTest::qSleep(50); // a slow handler: the ticks that fell due meanwhile do not pile up
        });
        forms.show("Splash");
        QTest::qWait(200);
        QVERIFY(ticks >= 1);
        QVERIFY2(ticks <= 5, qPrintable(QString::number(ticks)));
        forms.unload("Splash");
    }

    void formClickOnlyWhereNoControlCovers()
    {
        Fixture f;
        int formClicks = 0;
        f.forms.bind("Sample", "Form_Click", [&](Event&) { ++formClicks; });
        LiveWindow* w = f.forms.show("Sample");
        QTest::mouseClick(w->control("Label1", 0), Qt::LeftButton);
        QCOMPARE(formClicks, 0);
        // (300, 100) px is (4500, 1500) twips, clear of the labels, the line and the frames, so
        // the click reaches the window itself.
        QTest::mouseClick(w->client(), Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(formClicks, 1);
    }

    void unloadingTheMainWindowUnloadsPagesFirst()
    {
        Fixture f;
        std::vector<std::string> order;
        // Unloading Main unloads the open page first. So Sample's handler runs first, and Main's
        // handler already finds Sample unloaded.
        f.forms.bind("Sample", "Form_Unload", [&](Event&) { order.push_back("Sample"); });
        f.forms.bind("Main", "Form_Unload", [&](Event& e) {
            order.push_back(e.forms.isLoaded("Sample") ? "Main with page" : "Main");
        });
        f.forms.show("Sample");
        QSignalSpy ended(&f.forms, &Forms::programEnded);
        f.forms.unload("Main");
        QCOMPARE((order), (std::vector<std::string>{"Sample", "Main"}));
        // QSignalSpy::wait succeeds only on an emission that arrives while it waits, so
        // programEnded comes after unload returns.
        QVERIFY(ended.wait(1000));
    }

    void controlsTellAssistiveTechnologyWhatTheyAre()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        struct Case {
            QWidget* widget;
            QAccessible::Role role;
            QString name;
        };
        // The close button gets no caption argument, yet it is announced by a fixed name of its
        // own.
        const Case cases[] = {
            {w->control("Label1", 0), QAccessible::StaticText, u"front"_qs},
            {w->control("Option1", 0), QAccessible::RadioButton, u"one"_qs},
            {w->control("Frame1", 0), QAccessible::Grouping, u"group"_qs},
            {w->control("Command1"), QAccessible::Button, u"关闭"_qs},
        };
        for (const auto& c : cases) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.widget);
            QVERIFY(a);
            QCOMPARE(a->role(), c.role);
            QCOMPARE(a->text(QAccessible::Name), c.name);
        }
        QAccessibleInterface* option = QAccessible::queryAccessibleInterface(w->control("Option1", 0));
        QVERIFY(!option->state().checked);
        // Pressing through the accessibility interface selects the option just as a click would,
        // and the checked state follows the value.
        option->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w->value("Option1", 0), 1); // pressing through the screen reader selects it
        QVERIFY(option->state().checked);
    }

    // A screen reader pointing at a spot hears the control the learner sees there.
    void hitTestFindsTheControlOnTop()
    {
        Fixture f;
        LiveWindow* w = f.forms.show("Sample");
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(w->client());
        QVERIFY(client);
        QWidget* front = w->control("Label1", 0);
        QWidget* back = w->control("Label1", 1);
        const QRect both = front->geometry() & back->geometry();
        QVERIFY(!both.isEmpty());
        struct Case {
            QPoint at; // in the client area
            QWidget* expected;
        };
        // The client's childAt answers only with its direct children, so a point on an option
        // inside Frame1(0) gives the frame itself.
        const Case cases[] = {
            {both.center(), front},                                                 // the front label covers the back one
            {back->geometry().bottomRight() - QPoint(2, 2), back},                  // the back label alone
            {w->control("Option1", 0)->mapTo(w->client(), QPoint(10, 5)), w->control("Frame1", 0)}, // asked of the client: the frame
        };
        for (const auto& c : cases) {
            // QAccessibleInterface::childAt takes screen coordinates, so each client point is
            // first mapped to global.
            const QPoint at = w->client()->mapToGlobal(c.at);
            QAccessibleInterface* hit = client->childAt(at.x(), at.y());
            QVERIFY(hit);
            QCOMPARE(hit->object(), c.expected);
        }
        // Inside a frame, the same rule: the option, not the frame's wide label beneath or above.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w->control("Frame1", 0));
        // Option1(0) starts at (8, 16) px within the frame, so this point is (18, 21) in the
        // frame, clear of Wide, which starts at x 100.
        const QPoint option = w->control("Option1", 0)->mapToGlobal(QPoint(10, 5));
        QAccessibleInterface* hit = frame->childAt(option.x(), option.y());
        QVERIFY(hit);
        QCOMPARE(hit->object(), w->control("Option1", 0));
    }

    void endRunsNoUnload()
    {
        Fixture f;
        int unloads = 0;
        f.forms.bind("Sample", "Form_Unload", [&](Event&) { ++unloads; });
        f.forms.show("Sample");
        QSignalSpy ended(&f.forms, &Forms::programEnded);
        // end() emits programEnded before returning, since the count is already 1, and it runs no
        // Form_Unload handler.
        f.forms.end();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(unloads, 0);
    }

    // Containers nest: a frame inside a picture box inside a frame, each level built and walked.
    void controlsOfEveryLevelAreWalkedAndBuilt()
    {
        auto page = Page("Nested", "Nested", "", 4680, 3195, std::nullopt, {
            Frame({"Frame1", 0}, 0, 0, 3000, 3000, "outer", songti(9, Regular), 1, {
                PictureBox("Picture1", 150, 300, 2500, 2500, 2, {
                    Frame({"Frame1", 1}, 150, 150, 2000, 2000, "inner", songti(9, Regular), 3, {
                        Label("Label1", 150, 300, 1000, 300, "deep", songti(9, Regular), 4),
                    }),
                }),
            }),
        });
        std::vector<std::pair<std::string, std::string>> walked; // control, its container
        // The walk visits each control before its children and passes the container holding it, or
        // null at the top level. fullName adds an index only to indexed controls.
        forEachControl(page.controls, [&](const Control& c, const Control* container) {
            walked.emplace_back(c.fullName().text(), container ? container->fullName().text() : "");
        });
        const std::vector<std::pair<std::string, std::string>> expected{
            {"Frame1(0)", ""}, {"Picture1", "Frame1(0)"}, {"Frame1(1)", "Picture1"}, {"Label1", "Frame1(1)"}};
        QCOMPARE(walked, expected);

        Forms forms({mainForm(), page});
        LiveWindow* w = forms.show("Nested");
        QWidget* label = w->control("Label1");
        QVERIFY(label);
        // The label's widget parent is the inner frame, so each container level builds its own
        // children.
        QCOMPARE(label->parentWidget(), w->control("Frame1", 1));
        // The offsets add up through every level: 0 + 150 + 150 + 150 across and 0 + 300 + 150 +
        // 300 down, which at 15 twips per pixel gives 30 and 50 px.
        QCOMPARE(label->mapTo(w->client(), QPoint(0, 0)), QPoint(30, 50)); // 450 twips across, 750 down
    }
};

QTEST_MAIN(RendererTest)
#include "test_renderer.moc"
