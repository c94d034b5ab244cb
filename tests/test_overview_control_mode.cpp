// The control-mode page live in the course: boxes reveal their own frame's lines, every way of
// closing clears the boxes while the page still exists and leaves no window behind.
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "pages/page_lifecycle.h"
#include "support/course_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include <memory>

using namespace sc;

namespace {

// Every test opens the page through the course with course.open(item, page): the menu item's name
// comes first and the window's name second.
const std::string page = "Frm控制方式";
const std::string_view item = "控制方式";

// Which box shows which explanation line (Label2 index -> Check1 index).
struct Explanation {
    int label;
    int box;
};
constexpr Explanation explanations[] = {{3, 0}, {2, 0}, {0, 1}, {1, 1}, {5, 2}, {4, 2}, {6, 2}};

// Index -1 asks for a control that is not part of an array, as with Command1. A missing control
// ends the whole run through qFatal instead of failing one case, so callers never dereference
// null.
QWidget* widget(LiveWindow* w, const char* name, int index)
{
    QWidget* c = w->control(name, index);
    if (!c)
        qFatal("%s(%d) missing", name, index);
    return c;
}

// Goes through a real mouse click, so the toggle and the page's Check1_Click handler run as they
// would for a learner.
void clickBox(LiveWindow* w, int box)
{
    QTest::mouseClick(widget(w, "Check1", box), Qt::LeftButton);
}

// Every explanation line is shown exactly when its own box is ticked.
void verifyLinesFollowBoxes(LiveWindow* w, int ticked)
{
    // `ticked` is a three-bit mask with bit n for Check1(n). For example, 5 (binary 101) expects
    // boxes 0 and 2 ticked and box 1 clear.
    for (int box = 0; box < 3; ++box)
        QCOMPARE(w->value("Check1", box), (ticked >> box) & 1);
    for (const auto& e : explanations) {
        // A line's expected visibility comes from the bit of the box that owns it, not from its
        // own index.
        const bool shown = (ticked >> e.box) & 1;
        // The model's visible flag is checked first, and the failure message prints the mask as
        // three binary digits, so 5 reads as 101.
        if (w->visible("Label2", e.label) != shown)
            QFAIL(qPrintable(QString("Label2(%1) visible %2 with boxes %3").arg(e.label).arg(!shown).arg(ticked, 3, 2, QChar('0'))));
        // The widget's own isVisible is also false while its parent frame is hidden, so this
        // checks the screen as well as the model.
        QCOMPARE(widget(w, "Label2", e.label)->isVisible(), shown);
    }
}

// grab renders the widget into a pixmap, and the colour is read at a point in the widget's own
// coordinates.
QColor pixelOf(QWidget* w, QPoint at)
{
    return w->grab().toImage().pixelColor(at);
}

} // namespace

// Each slot builds its own Course and opens the page afresh, so every case starts with all three
// boxes clear.
class ControlModePageTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithBoxesClearAndLinesHidden()
    {
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        QVERIFY(w);
        // While the page is open its menu item is disabled, so the page cannot be opened a second
        // time.
        QVERIFY(!course.itemEnabled(item));
        verifyLinesFollowBoxes(w, 0);
        // Label1 and all three Frame1 elements show before any box is ticked.
        QVERIFY(w->visible("Label1"));
        for (int frame = 0; frame < 3; ++frame)
            QVERIFY(widget(w, "Frame1", frame)->isVisible());
    }

    // Bit n of `ticked` is Check1(n).
    void eachCombinationShowsOnlyItsLines_data()
    {
        QTest::addColumn<int>("ticked");
        // The eight rows cover every mask from 0 to 7 and are named in binary, so row 6 is "boxes
        // 110".
        for (int ticked = 0; ticked < 8; ++ticked)
            QTest::newRow(qPrintable(QString("boxes %1").arg(ticked, 3, 2, QChar('0')))) << ticked;
    }
    void eachCombinationShowsOnlyItsLines()
    {
        QFETCH(int, ticked);
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        // Reached by ticking from the opening state...
        for (int box = 0; box < 3; ++box)
            if ((ticked >> box) & 1)
                clickBox(w, box);
        verifyLinesFollowBoxes(w, ticked);
        // ...and by clearing from all ticked: clearing a box hides only its own frame's lines.
        for (int box = 0; box < 3; ++box)
            if (!((ticked >> box) & 1))
                clickBox(w, box);
        // Ticking the boxes that were clear always reaches mask 7, whatever the starting
        // combination.
        verifyLinesFollowBoxes(w, 7);
        // Clicking those same boxes again clears only them and returns to the original mask, which
        // shows that one box's click leaves the other frames' lines alone.
        for (int box = 0; box < 3; ++box)
            if (!((ticked >> box) & 1))
                clickBox(w, box);
        verifyLinesFollowBoxes(w, ticked);
    }

    void closingClearsTheBoxesWhileThePageStillExists_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("close button") << 0;
        QTest::newRow("window close box") << 1;
        QTest::newRow("program request") << 2;
        QTest::newRow("end of the main window") << 3;
    }
    void closingClearsTheBoxesWhileThePageStillExists()
    {
        QFETCH(int, way);
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        for (int box = 0; box < 3; ++box)
            clickBox(w, box);
        // All three boxes are ticked before closing, so clearing has something to do for each box.
        verifyLinesFollowBoxes(w, 7);

        struct Change {
            int box, value;
            bool unloading;
            bool operator==(const Change&) const = default;
        };
        std::vector<Change> changes;
        // The page's own Check1_Click handler is copied out before rebinding, so the wrapper can
        // record each call and then still run it. Rebinding first would lose the original.
        const Handler recompute = course.forms.description(page)->handlers.at("Check1_Click");
        course.forms.bind(page, "Check1_Click", [&](Event& e) {
            // Each call records the box index, the box's value as seen inside the handler, and
            // whether the page is already unloading at that moment.
            changes.push_back({e.index, e.window.value("Check1", e.index), e.forms.isUnloading(page)});
            recompute(e);
        });
        int unloads = 0;
        // The previous onUnloaded callback is captured by value and still called, so earlier
        // listeners keep working. Only unloads of this page are counted.
        course.forms.onUnloaded = [&, previous = course.forms.onUnloaded](const std::string& name) {
            unloads += name == page;
            if (previous)
                previous(name);
        };

        // The `way` values follow the data rows. Case 3 unloads MDIForm1, which takes the page
        // with it.
        switch (way) {
        case 0: QTest::mouseClick(widget(w, "Command1", -1), Qt::LeftButton); break;
        case 1: w->frame()->close(); break;
        case 2: closePage(course.forms, page); break;
        case 3: course.forms.unload("MDIForm1"); break;
        }

        // Cleared in order by the closing nested in the Unload; nothing touched the page afterwards.
        const std::vector<Change> expected{{0, 0, true}, {1, 0, true}, {2, 0, true}};
        // Every way must clear boxes 0, 1 and 2 in that order, each to 0 and each while
        // isUnloading is true, and must raise no further Check1_Click.
        QVERIFY(changes == expected);
        QCOMPARE(unloads, 1);
        QVERIFY(!course.forms.isLoaded(page));
        // processEvents delivers anything posted during the close, and the page must still be
        // unloaded afterwards.
        QCoreApplication::processEvents();
        QVERIFY(!course.forms.isLoaded(page));

        // Unloading the main form ends the course, so there is no menu left to reopen the page
        // from.
        if (way == 3) {
            QVERIFY(course.forms.ended());
            return;
        }
        QVERIFY(course.itemEnabled(item));
        w = course.open(item, page);
        QVERIFY(w);
        QVERIFY(!course.itemEnabled(item));
        // A reopened page starts at mask 0, so the cleared boxes are not carried over from the
        // last visit.
        verifyLinesFollowBoxes(w, 0);
    }

    void focusOpensOnTheSpeedBoxAndTabsInTabIndexOrder()
    {
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        // QTRY_COMPARE polls because focus arrives through the event loop after the window is
        // activated. The first focus goes to Check1(1), not Check1(0).
        QTRY_COMPARE(QApplication::focusWidget(), widget(w, "Check1", 1));
        // From Check1(1), Tab visits Check1(0), then Check1(2), then Command1, and then wraps back
        // to Check1(1).
        const std::vector<QWidget*> order{widget(w, "Check1", 0), widget(w, "Check1", 2), widget(w, "Command1", -1),
                                          widget(w, "Check1", 1)};
        for (QWidget* next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void spaceTogglesTheFocusedBox()
    {
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        QTRY_COMPARE(QApplication::focusWidget(), widget(w, "Check1", 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // 0b010 is box 1 alone, the box that holds the focus.
        verifyLinesFollowBoxes(w, 0b010);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        verifyLinesFollowBoxes(w, 0);
    }

    void clickingTheBoxTextTogglesTheBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("位置方式") << 0;
        QTest::newRow("速度方式") << 1;
        QTest::newRow("转矩方式") << 2;
    }
    void clickingTheBoxTextTogglesTheBox()
    {
        QFETCH(int, box);
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        // dynamic_cast gives null unless Check1 is a ToggleWidget, and QVERIFY then stops the case
        // before captionRect is called.
        auto* toggle = dynamic_cast<ToggleWidget*>(widget(w, "Check1", box));
        QVERIFY(toggle);
        // The middle of the caption's area, well right of the box glyph.
        const QRect caption = toggle->captionRect();
        // Because the caption starts more than 10 px in, a click at its centre is not a click on
        // the box glyph.
        QVERIFY(caption.left() > 10);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, caption.center());
        // 1 << box is the mask of that box alone; for example, box 2 gives 4 (binary 100).
        verifyLinesFollowBoxes(w, 1 << box);
        QTest::mouseClick(toggle, Qt::LeftButton, {}, caption.center());
        verifyLinesFollowBoxes(w, 0);
    }

    // Where two lines of one frame overlap, the one listed first lies in front.
    void overlappingLinesResolveInStoredOrder_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("overlapTwips");
        // Columns are frame, front Label2, back Label2, and the overlap height in twips. twipsToPx
        // converts that height to pixels for the comparison.
        QTest::newRow("torque: speed-limit methods over the limit note") << 2 << 6 << 4 << 135;
        QTest::newRow("position: pulse note over the pulse-train line") << 1 << 2 << 3 << 15;
        QTest::newRow("speed: internal speeds over the voltage line") << 0 << 1 << 0 << 15;
    }
    void overlappingLinesResolveInStoredOrder()
    {
        QFETCH(int, frame);
        QFETCH(int, front);
        QFETCH(int, back);
        QFETCH(int, overlapTwips);
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        for (int box = 0; box < 3; ++box)
            clickBox(w, box);
        QWidget* frontLine = widget(w, "Label2", front);
        QWidget* backLine = widget(w, "Label2", back);
        // Only the front line's parent is compared with the frame, and both lines are then located
        // through that parent's childAt.
        QCOMPARE(frontLine->parentWidget(), widget(w, "Frame1", frame));
        const QRect overlap = frontLine->geometry() & backLine->geometry();
        QCOMPARE(overlap.height(), twipsToPx(overlapTwips));
        // childAt returns the topmost child at a point, so finding the front line at the overlap's
        // centre shows the stacking order.
        QCOMPARE(frontLine->parentWidget()->childAt(overlap.center()), frontLine);
        // This point lies one pixel into the back line's top row, at the column just right of the
        // overlap's left edge. The back line must be found there, so it is not hidden entirely.
        QCOMPARE(frontLine->parentWidget()->childAt(backLine->geometry().topLeft() + QPoint(overlap.left() - backLine->x() + 1, 1)), backLine);
    }

    // The lines and the position box keep the button face inside the grey top frame.
    void topFrameChildrenKeepTheButtonFace()
    {
        sc::test::Course course;
        LiveWindow* w = course.open(item, page);
        // Ticking box 0 shows Label2(3) and Label2(2), which are sampled below.
        clickBox(w, 0);
        // The system button face is resolved against the client's palette. It must differ from the
        // grey, or the pixel checks could not tell the two apart.
        const QColor face = resolveColour(sys(SystemColour::ButtonFace), w->client()->palette());
        const QColor grey(192, 192, 192);
        QVERIFY(face != grey);
        QWidget* frame = widget(w, "Frame1", 1);
        // A pixel 8 px in from the frame's right edge at mid-height shows the frame itself painted
        // grey.
        QCOMPARE(pixelOf(frame, {frame->width() - 8, frame->height() / 2}), grey);
        for (auto [name, index] : {std::pair{"Label2", 3}, {"Label2", 2}, {"Check1", 0}}) {
            QWidget* c = widget(w, name, index);
            // Each child is sampled near its own top-right corner, inside the grey frame.
            QCOMPARE(pixelOf(c, {c->width() - 2, 1}), face);
        }
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots in declaration order.
QTEST_MAIN(ControlModePageTest)
#include "test_overview_control_mode.moc"
