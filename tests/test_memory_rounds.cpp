// Memory over a long lesson: every page opened from its menu item and closed by Ctrl+F4, round
// after round. Whatever a round builds must go with it; the resident size may settle in the
// first rounds (toolkit caches, fonts, the allocator's arenas) but must not keep climbing.
#include "shell/course.h"
#include "shell/page_table.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <fstream>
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
};

QTEST_MAIN(MemoryRoundsTest)
#include "test_memory_rounds.moc"
