// Memory over a long lesson: every page opened from its menu item and closed by Ctrl+F4, round
// after round. Whatever a round builds must go with it; the resident size may settle in the
// first rounds (toolkit caches, fonts, the allocator's arenas) but must not keep climbing.
// And every way of closing a page gives its memory back to the system, not only to the allocator.
#include "model/control_widgets.h"
#include "pages/memory_release.h"
#include "shell/course.h"
#include "support/page_table.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <utility>
#include <malloc.h>
#include <unistd.h>

using namespace sc;

namespace {

// Freed memory that the allocator keeps (the top of the heap, holes between live blocks) is
// handed back first: the comparison is about what the rounds keep alive, not the allocator's slack.
long residentBytes()
{
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// As the system sees it, with no trim of our own: what the course gave back by itself.
long untrimmedResidentBytes()
{
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

enum class CloseWay { Button, CloseBox, CtrlF4, WindowMenu };

struct FullCourse {
    FullCourse() : forms(courseWindows())
    {
        bindCourse(forms);
        main = forms.show("MDIForm1");
    }
    QAction* item(std::string_view name) const
    {
        return main->frame()->findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    // One round as a learner does it: every page from its item, then Ctrl+F4 on the front page
    // until none is left. Events are let through as the event loop would between keystrokes.
    // Returns how many pages were open at once.
    qsizetype round()
    {
        for (const auto& row : pageTable) {
            item(row.item)->trigger();
            QCoreApplication::processEvents();
        }
        const qsizetype opened = forms.mdiArea()->subWindowList().size();
        while (QMdiSubWindow* front = forms.mdiArea()->activeSubWindow()) {
            QTest::keyClick(front, Qt::Key_F4, Qt::ControlModifier);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return opened;
    }
    // Opened from its item and shown, as between two keystrokes.
    void open(const char* page, const char* itemName)
    {
        item(itemName)->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(main->frame()));
        forms.window(page)->frame()->repaint();
        QCoreApplication::processEvents();
        QVERIFY(!static_cast<ImageWidget*>(forms.window(page)->control("Image1"))->shownPixels().isNull());
    }
    // Closed, then the deferred deletions and whatever they queued (the trim) run.
    void close(const char* page, CloseWay way)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(forms.window(page)->frame());
        switch (way) {
        case CloseWay::Button:
            QTest::mouseClick(forms.window(page)->control("Command1"), Qt::LeftButton);
            break;
        case CloseWay::CloseBox:
            sub->close();
            break;
        case CloseWay::CtrlF4:
            QTest::keyClick(main->frame(), Qt::Key_F4, Qt::ControlModifier);
            break;
        case CloseWay::WindowMenu: {
            const auto actions = sub->systemMenu()->actions();
            const auto close = std::ranges::find_if(actions, [](QAction* a) { return a->shortcuts().contains(QKeySequence(QKeySequence::Close)); });
            QVERIFY(close != actions.end());
            (*close)->trigger();
            break;
        }
        }
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // The memory of closed pages is given back once the pages have been left alone for a
    // while (a learner flipping between pages reuses it instead): read as the learner's
    // system would see it some seconds after the last closing.
    static void waitForTheRelease()
    {
        QVERIFY(QTest::qWaitFor([] { return !memoryReleasePending(); }, memoryReleaseIdleMs + 2000));
        QCoreApplication::processEvents();
    }

    Forms forms;
    LiveWindow* main = nullptr;
};

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer holds freed blocks back in its quarantine, so the resident size says
// nothing there; that build looks for leaks, which show after a few rounds already.
constexpr int rounds = 20;
constexpr bool residentSizeTells = false;
#else
constexpr int rounds = 200;
constexpr bool residentSizeTells = true;
#endif

} // namespace

class MemoryRoundsTest : public QObject {
    Q_OBJECT
private slots:
    void residentSizeSettlesOverOpenCloseRounds()
    {
        FullCourse c;
        long afterTenth = 0;
        for (int round = 1; round <= rounds; ++round) {
            QCOMPARE(c.round(), qsizetype(pageTable.size()));
            QVERIFY2(c.forms.mdiArea()->subWindowList().isEmpty(), "a page is left after its Ctrl+F4");
            if (round == 10)
                afterTenth = residentBytes();
        }
        const long growth = residentBytes() - afterTenth;
        qInfo("resident size after round 10: %.1f MB, after round %d: %+.0f KB", afterTenth / 1048576.0, rounds,
              growth / 1024.0);
        if (residentSizeTells)
            QVERIFY2(growth <= 1024 * 1024, qPrintable(QStringLiteral("grew by %1 KB").arg(growth / 1024)));
    }

    void everyWayOfClosingGivesMemoryBack_data()
    {
        // A page each: the picture of the page closed last is kept for its reopening, so the
        // page measured must not be the one closed last.
        QTest::addColumn<CloseWay>("way");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("close button") << CloseWay::Button << QByteArray("Frm编码器") << QByteArray("M编码器");
        QTest::newRow("close box") << CloseWay::CloseBox << QByteArray("frm主回路") << QByteArray("M主回路");
        QTest::newRow("Ctrl+F4") << CloseWay::CtrlF4 << QByteArray("FRM伺服驱动器") << QByteArray("m伺服驱动器");
        QTest::newRow("window menu") << CloseWay::WindowMenu << QByteArray("FRM伺服电机") << QByteArray("M伺服电机");
    }
    void everyWayOfClosingGivesMemoryBack()
    {
        if (!residentSizeTells)
            QSKIP("the address sanitizer's quarantine keeps freed blocks resident");
        QFETCH(CloseWay, way);
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, item);
        FullCourse c;
        // Every page of the table once, then another, so that the toolkit's caches (the glyphs of
        // each page's text) are settled before measuring.
        for (const auto& [warmPage, warmItem] : {std::pair{"Frm编码器", "M编码器"}, {"frm主回路", "M主回路"}, {"FRM伺服驱动器", "m伺服驱动器"},
                                                 {"FRM伺服电机", "M伺服电机"}, {"Frm电路概图", "M概图"}}) {
            c.open(warmPage, warmItem);
            c.close(warmPage, CloseWay::Button);
        }
        FullCourse::waitForTheRelease();
        const long before = untrimmedResidentBytes();
        c.open(page, item);
        const long open = untrimmedResidentBytes();
        // The page held its widgets and a full-window picture: else the comparison proves nothing.
        QVERIFY2(open - before > 1024 * 1024, qPrintable(QStringLiteral("the open page took only %1 KB").arg((open - before) / 1024)));
        c.close(page, way);
        QVERIFY(!c.forms.isLoaded(page.constData()));
        QVERIFY2(memoryReleasePending(), "the closing did not ask for the release");
        FullCourse::waitForTheRelease();
        const long kept = untrimmedResidentBytes() - before;
        qInfo("open: %+.1f MB, kept after closing: %+.1f MB", (open - before) / 1048576.0, kept / 1048576.0);
        // Within 3 MB, and most of what the page took: a page's memory left to the allocator
        // stays resident, however little the page took.
        QVERIFY2(kept <= 3 * 1024 * 1024 && kept < (open - before) / 2,
                 qPrintable(QStringLiteral("%1 KB of %2 KB kept after closing").arg(kept / 1024).arg((open - before) / 1024)));
    }
};

QTEST_MAIN(MemoryRoundsTest)
#include "test_memory_rounds.moc"
