// Opening and closing each real page of the course from its menu item, painted once shown:
// what a learner waits for. Run: ./build/tests/bench_course_pages (QT_QPA_PLATFORM=offscreen).
#include "shell/course.h"
#include "shell/page_table.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace sc;

class CoursePagesBench : public QObject {
    Q_OBJECT
private slots:
    // One row per entry of pageTable, named by its page, carrying the page name and the menu item
    // that opens it.
    void openPaintClose_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("item");
        for (const auto& row : pageTable)
            QTest::newRow(std::string(row.page).c_str())
                << QString::fromUtf8(row.page.data(), row.page.size()) << QString::fromUtf8(row.item.data(), row.item.size());
    }

    // Each row builds and binds a fresh course and shows MDIForm1 unmaximized at 1024 × 768, so
    // every page is painted at the same size.
    void openPaintClose()
    {
        QFETCH(QString, page);
        QFETCH(QString, item);
        Forms forms(courseWindows());
        bindCourse(forms);
        QWidget* main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
        const std::string handler = item.toStdString() + "_Click", name = page.toStdString();
        // Each iteration raises the menu item's _Click handler, paints the main window and raises
        // Command1_Click on the page. It then flushes deferred deletes so the closed page's
        // widgets are freed inside the measured time.
        QBENCHMARK {
            forms.raise("MDIForm1", handler);
            main->grab();
            forms.raise(name, "Command1_Click");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void splashScreenLoads()
    {
        // The course's construction and binding are measured too, not only the first paint of
        // show1.
        QBENCHMARK {
            Forms forms(courseWindows());
            bindCourse(forms);
            forms.show("show1")->frame()->grab();
        }
    }
};

QTEST_MAIN(CoursePagesBench)
#include "bench_course_pages.moc"
