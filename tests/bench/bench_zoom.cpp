// What zooming costs, each figure beside a reference measured in the same run:
//   rezoom        a page placed again at another zoom and painted (pictures come from the cache
//                 or stand in enlarged: this is what the learner waits for), against repainting
//                 the same page unchanged;
//   firstSteps    every step through the zoom levels on a freshly opened page, up from 100 % to
//                 400 % and back down to 50 % (the sizes below 100 % not seen before): the step
//                 to its first paint, the worst against one frame at 60 Hz (16.7 ms), against the
//                 same with the captions drawn straight at every paint (interleaved) and against
//                 repainting the page at 100 % and at that zoom;
//   drawPicture   a picture drawn afresh at twice its stored size (on the worker thread), against
//                 drawing it at its stored size;
//   memory        the resident size with every page open at 200 %, against all open at 100 %.
// Run: ./build/tests/bench_zoom (QT_QPA_PLATFORM=offscreen).
#include "model/caption_pixels.h"
#include "shell/course.h"
#include "pages/page_lifecycle.h"
#include "shell/zoom_levels.h"
#include "support/page_table.h"
#include "artwork/artwork.h"

#include "suite/stats.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

struct Course {
    Course() : forms(courseWindows())
    {
        bindCourse(forms);
        main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
    }
    Forms forms;
    QWidget* main;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

class ZoomBench : public QObject {
    Q_OBJECT
private slots:
    void rezoom()
    {
        Course c;
        QStringList rows;
        for (const auto& row : pageTable) {
            const std::string page(row.page);
            openPage(c.forms, page);
            settle();
            // Both zooms painted once, so that their pictures are drawn and cached.
            for (double z : {2.0, 1.0}) {
                c.forms.setPageZoom(PageZoom::fixed(z));
                c.main->grab();
                c.forms.sharpPictures()->waitForDrawing();
            }
            const double repaint = bench::meanCpuMs(10, [&] { c.main->grab(); });
            bool large = false;
            const double rezoom = bench::meanCpuMs(10, [&] {
                large = !large;
                c.forms.setPageZoom(PageZoom::fixed(large ? 2.0 : 1.0));
                c.main->grab();
            });
            c.forms.setPageZoom({});
            closePage(c.forms, page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            rows << QStringLiteral("%1: rezoom %2 ms, repaint %3 ms, ratio %4")
                        .arg(QString::fromUtf8(row.page.data(), row.page.size()))
                        .arg(rezoom, 0, 'f', 2).arg(repaint, 0, 'f', 2).arg(rezoom / repaint, 0, 'f', 1);
        }
        for (const auto& r : rows)
            qInfo().noquote() << r;
    }

    void firstSteps()
    {
        struct Steps {
            double worst = 0, again = 0, repaint = 0;
            int level = 0;
        };
        // One page through every level; `kept`: captions kept as pixels (as the course runs), or
        // drawn straight at every paint (the reference, as before they were kept).
        const auto steps = [](const std::string& page, bool kept) {
            setCaptionPixelsKept(kept);
            Steps s;
            Course c; // a fresh course for each page: no picture size cached from another
            openPage(c.forms, page);
            c.main->grab();
            settle();
            s.repaint = bench::meanCpuMs(5, [&] { c.main->grab(); });
            std::vector<int> levels;
            for (int z : zoomLevels)
                if (z > 100)
                    levels.push_back(z);
            for (auto z = zoomLevels.rbegin(); z != zoomLevels.rend(); ++z)
                if (*z < 400)
                    levels.push_back(*z);
            for (int level : levels) {
                const double step = bench::meanCpuMs(1, [&] {
                    c.forms.setPageZoom(PageZoom::fixed(level / 100.0));
                    c.main->grab();
                });
                // The sharp drawings, scaled pictures and captions come in before the next step,
                // as they would while the learner looks.
                c.forms.sharpPictures()->waitForDrawing();
                settle();
                if (step > s.worst) {
                    s.worst = step;
                    s.level = level;
                    s.again = bench::meanCpuMs(3, [&] { c.main->grab(); }); // the same zoom painted again
                }
            }
            closePage(c.forms, page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            setCaptionPixelsKept(true);
            return s;
        };
        QStringList rows;
        for (const auto& row : pageTable) {
            const std::string page(row.page);
            // Interleaved, the better of two rounds of each.
            Steps kept, straight;
            for (int round = 0; round < 2; ++round)
                for (const bool k : {false, true}) {
                    const Steps s = steps(page, k);
                    Steps& best = k ? kept : straight;
                    if (round == 0 || s.worst < best.worst)
                        best = s;
                }
            rows << QStringLiteral("%1: worst first step %2 ms (to %3 %), %4x a frame; captions drawn straight %5 ms (to %6 %), "
                                   "ratio %7; repainting at 100 % %8 ms, at %3 % %9 ms (straight at %6 %: %10 ms)")
                        .arg(QString::fromUtf8(row.page.data(), row.page.size()))
                        .arg(kept.worst, 0, 'f', 2).arg(kept.level).arg(kept.worst / (1000.0 / 60), 0, 'f', 2)
                        .arg(straight.worst, 0, 'f', 2).arg(straight.level).arg(kept.worst / straight.worst, 0, 'f', 2)
                        .arg(kept.repaint, 0, 'f', 2).arg(kept.again, 0, 'f', 2).arg(straight.again, 0, 'f', 2);
        }
        for (const auto& r : rows)
            qInfo().noquote() << r;
    }

    void drawPicture_data()
    {
        QTest::addColumn<QString>("file");
        for (const auto& art : allArtwork())
            QTest::newRow(art.file.c_str()) << QString::fromStdString(art.file);
    }
    void drawPicture()
    {
        QFETCH(QString, file);
        const auto all = allArtwork();
        const Artwork& art = *findArtwork(all, file.toStdString());
        const double stored = bench::meanCpuMs(3, [&] { art.draw(); });
        const double twice = bench::meanCpuMs(3, [&] { drawArtworkAt(art, art.size * 2); });
        qInfo().noquote() << QStringLiteral("%1: at 200 % %2 ms, stored size %3 ms, ratio %4")
                                 .arg(file).arg(twice, 0, 'f', 1).arg(stored, 0, 'f', 1).arg(twice / stored, 0, 'f', 1);
    }

    void memory()
    {
        Course c;
        const auto openAll = [&](double zoom) {
            c.forms.setPageZoom(PageZoom::fixed(zoom));
            for (const auto& row : pageTable)
                openPage(c.forms, std::string(row.page));
            for (const auto& row : pageTable) {
                c.forms.show(std::string(row.page));
                c.main->grab();
            }
            c.forms.sharpPictures()->waitForDrawing();
            for (const auto& row : pageTable) {
                c.forms.show(std::string(row.page));
                c.main->grab();
            }
            settle();
            return residentKb();
        };
        const long before = residentKb();
        const long at100 = openAll(1.0);
        const long at200 = openAll(2.0);
        qInfo().noquote() << QStringLiteral("resident: before %1 MB, all 27 pages open at 100 % %2 MB, at 200 % %3 MB")
                                 .arg(before / 1024.0, 0, 'f', 1).arg(at100 / 1024.0, 0, 'f', 1).arg(at200 / 1024.0, 0, 'f', 1);
    }
};

QTEST_MAIN(ZoomBench)
#include "bench_zoom.moc"
