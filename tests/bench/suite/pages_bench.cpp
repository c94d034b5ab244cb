/*
 * Times four ways of opening and closing each page within one process: the course's own menu
 * action, a BareHost built from stock widgets, QUiLoader reading the exported .ui, and a QLabel
 * holding the pixels the course page painted. The three hosts sit side by side on screen.
 * Everything a way needs (stock descriptions, .ui files, grabbed pixmaps) is prepared before
 * timing, so a timed iteration covers only open, first complete paint and close. Samples are kept
 * per page and per way, then reduced to medians and to course-over-other ratios, which are printed
 * and partly returned as PageFigures.
 */
#include "pages_bench.h"

#include "bare_host.h"
#include "stats.h"

#include "shell/course.h"
#include "support/page_table.h"
#include "tools/course_tool/export_ui.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QUiLoader>

#include <array>
#include <functional>

namespace bench {
namespace {

// Each way opens the page (returning its client widget) and closes it again.
struct Way {
    const char* name;
    // Returns the widget whose first complete paint ends the open; the argument is a row of
    // sc::pageTable.
    std::function<QWidget*(size_t page)> open;
    std::function<void(size_t page)> close;
};

// Every host has the same client size, side by side so that none hides another under X.
void place(QWidget* window, int slot)
{
    // Clearing the window state first keeps a maximized window from overriding the geometry set
    // next. Slots 0, 1 and 2 put the 960-pixel-wide hosts at x = 0, 1000 and 2000.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(QRect(QPoint(slot * 1000, 0), QSize(960, 700)));
    window->show();
}

// A page in a maximized sub-window, as QMdiArea users do it.
QWidget* showInArea(QMdiArea* area, QWidget* page)
{
    auto* sub = new QMdiSubWindow;
    sub->setWidget(page);
    // With delete-on-close, closing the active sub-window also disposes of the page widget inside
    // it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(page->windowTitle());
    area->addSubWindow(sub);
    sub->showMaximized();
    area->setActiveSubWindow(sub);
    return page;
}

void closeFront(QMdiArea* area)
{
    area->closeActiveSubWindow();
    // Closing only posts the deletion. Delivering the deferred deletes here puts the page's
    // destruction inside the timed span.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

PageFigures runPageBench(int rounds, const QString& only, QTextStream& out)
{
    sc::Forms forms(sc::courseWindows());
    sc::bindCourse(forms);
    forms.show("MDIForm1");
    QMainWindow* course = forms.mainWindow();
    place(course, 0);

    const sc::WindowDescription& main = *forms.description("MDIForm1");
    // Floor and peer are built from the course's own main-window description, so all three main
    // windows carry the same menu.
    BareHost floorHost(main), peerHost(main);
    place(&floorHost, 1);
    place(&peerHost, 2);
    settle();

    // The floor's widgets are written out once, as code would hold them; the peer reads .ui files.
    QTemporaryDir exported;
    QString error;
    // Without the exported .ui files the peer cannot run, so nothing is measured and empty figures
    // are returned.
    if (!sc::exportAllUi(exported.path(), &error)) {
        out << "export-ui failed: " << error << Qt::endl;
        return {};
    }
    std::vector<sc::StockWidget> stock;
    for (const auto& row : sc::pageTable)
        stock.push_back(sc::stockWindow(*forms.description(row.page), QApplication::palette()));
    QUiLoader loader;
    // Relative paths in the .ui files are resolved against the export directory.
    loader.setWorkingDirectory(QDir(exported.path()));

    // The limit: each course page's pixels as it painted them, shown in a sub-window as a single
    // picture and closed again. No page can open and paint faster than that.
    std::vector<QPixmap> cached;
    for (const auto& row : sc::pageTable) {
        course->findChild<QAction*>(QString::fromUtf8(row.item))->trigger();
        QWidget* client = forms.window(row.page)->client();
        waitPainted(client);
        // The client is grabbed only after its first complete paint, so the limit shows exactly
        // what the course drew.
        cached.push_back(client->grab());
        forms.deliver(row.page, "Command1_Click");
        settle();
    }

    const std::array<Way, 4> ways{{
        {"course",
         [&](size_t i) {
             course->findChild<QAction*>(QString::fromUtf8(sc::pageTable[i].item))->trigger();
             return forms.window(sc::pageTable[i].page)->client();
         },
         [&](size_t i) {
             forms.deliver(sc::pageTable[i].page, "Command1_Click");
             // As in closeFront, the posted deletions run before the clock is read.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"floor", [&](size_t i) { return showInArea(floorHost.area(), buildStock(stock[i])); },
         [&](size_t) { closeFront(floorHost.area()); }},
        {"peer",
         [&](size_t i) {
             // Each page was exported as its page name plus ".ui" into the temporary directory.
             QFile ui(QDir(exported.path()).filePath(QString::fromUtf8(sc::pageTable[i].page) + QStringLiteral(".ui")));
             ui.open(QIODevice::ReadOnly);
             return showInArea(peerHost.area(), loader.load(&ui));
         },
         [&](size_t) { closeFront(peerHost.area()); }},
        {"limit",
         [&](size_t i) {
             auto* pixels = new QLabel;
             pixels->setPixmap(cached[i]);
             return showInArea(floorHost.area(), pixels);
         },
         [&](size_t) { closeFront(floorHost.area()); }},
    }};

    const size_t pages = sc::pageTable.size();
    // Indexed [page][way], with ways in the order above: 0 course, 1 floor, 2 peer, 3 limit.
    std::vector<std::array<std::vector<double>, 4>> samples(pages), wall(pages), process(pages);
    std::array<QSize, 4> lastSize;
    int timeouts = 0;
    for (int round = 0; round < rounds; ++round) {
        for (size_t page = 0; page < pages; ++page) {
            for (size_t k = 0; k < ways.size(); ++k) {
                // In round 1 the order is floor, peer, limit, course; in round 2 it is peer,
                // limit, course, floor.
                const size_t way = (k + size_t(round)) % ways.size(); // no way always goes first
                if (!only.isEmpty() && only != QLatin1String(ways[way].name))
                    continue;
                Stopwatch clock;
                QWidget* client = ways[way].open(page);
                // A page that never paints is still closed and timed, and it is counted for the
                // warning below.
                if (!waitPainted(client))
                    ++timeouts;
                lastSize[way] = client->size();
                ways[way].close(page);
                // The clock is read after the close, so each sample covers open, paint and close
                // together.
                samples[page][way].push_back(clock.cpuMs());
                process[page][way].push_back(clock.processCpuMs());
                wall[page][way].push_back(clock.wallMs());
                settle(); // the event loop runs between iterations, untimed
            }
        }
    }

    if (!only.isEmpty()) // a profiling run: no figures
        return {};
    out << Qt::endl << "Pages: open -> first complete paint -> close, CPU ms of the UI thread, median (p10–p90) of " << rounds
        << " interleaved rounds; page size " << lastSize[0].width() << "x" << lastSize[0].height();
    // If the floor or peer client differs in size from the course's, both sizes are printed beside
    // it.
    if (lastSize[0] != lastSize[1] || lastSize[0] != lastSize[2])
        out << " (floor " << lastSize[1].width() << "x" << lastSize[1].height() << ", peer " << lastSize[2].width() << "x"
            << lastSize[2].height() << ")";
    out << Qt::endl;
    if (timeouts)
        out << "  WARNING: " << timeouts << " opens were never painted within 5 s" << Qt::endl;
    out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8").arg(QStringLiteral("page"), -18).arg(QStringLiteral("course"), -22)
               .arg(QStringLiteral("floor"), -22).arg(QStringLiteral("peer (QUiLoader)"), -22).arg(QStringLiteral("limit (its pixels)"), -22)
               .arg(QStringLiteral("/floor"), -7).arg(QStringLiteral("/peer"), -7).arg(QStringLiteral("/limit"))
        << Qt::endl;
    PageFigures figures;
    figures.pages = int(pages);
    std::vector<double> floorRatios, peerRatios, limitRatios, wallFloorRatios, wallPeerRatios, processFloorRatios, processPeerRatios;
    for (size_t page = 0; page < pages; ++page) {
        const Summary c = summarise(samples[page][0]), f = summarise(samples[page][1]), p = summarise(samples[page][2]);
        const Summary l = summarise(samples[page][3]);
        // Ratios are course over other, so below 1 the course is faster. A course median of 2.7 ms
        // against a floor of 3.0 ms gives 0.90x, which counts toward the floor target below.
        const double rf = c.median / f.median, rp = c.median / p.median, rl = c.median / l.median;
        limitRatios.push_back(rl);
        processFloorRatios.push_back(summarise(process[page][0]).median / summarise(process[page][1]).median);
        processPeerRatios.push_back(summarise(process[page][0]).median / summarise(process[page][2]).median);
        floorRatios.push_back(rf);
        wallFloorRatios.push_back(summarise(wall[page][0]).median / summarise(wall[page][1]).median);
        wallPeerRatios.push_back(summarise(wall[page][0]).median / summarise(wall[page][2]).median);
        peerRatios.push_back(rp);
        // Each comparison is 0 or 1, so these sums count the pages that meet each target.
        figures.underFloorTarget += rf <= 0.9;
        figures.underPeerTarget += rp <= 0.7;
        // The slowest page is picked by the UI-thread CPU median, not by wall time.
        if (c.median > figures.slowestMs) {
            figures.slowestMs = c.median;
            figures.slowestPage = QString::fromUtf8(sc::pageTable[page].page);
        }
        out << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(QString::fromUtf8(sc::pageTable[page].page), -18)
                   .arg(show(c), -22).arg(show(f), -22).arg(show(p), -22).arg(show(l), -22)
                   .arg(QStringLiteral("%1x").arg(rf, 0, 'f', 2), -7)
                   .arg(QStringLiteral("%1x").arg(rp, 0, 'f', 2), -7)
                   .arg(QStringLiteral("%1x").arg(rl, 0, 'f', 2))
            << Qt::endl;
    }
    // The summary lines take the median and the maximum of the per-page ratios, so each page
    // weighs the same whatever its own time.
    const Summary rf = summarise(floorRatios), rp = summarise(peerRatios);
    out << "  course / floor: median " << QString::number(rf.median, 'f', 2) << "x, worst "
        << QString::number(*std::max_element(floorRatios.begin(), floorRatios.end()), 'f', 2) << "x; "
        << figures.underFloorTarget << " of " << pages << " pages at or under 0.9x" << Qt::endl;
    out << "  course / peer:  median " << QString::number(rp.median, 'f', 2) << "x, worst "
        << QString::number(*std::max_element(peerRatios.begin(), peerRatios.end()), 'f', 2) << "x; "
        << figures.underPeerTarget << " of " << pages << " pages at or under 0.7x" << Qt::endl;
    const Summary rl = summarise(limitRatios);
    out << "  course / limit: median " << QString::number(rl.median, 'f', 2) << "x, worst "
        << QString::number(*std::max_element(limitRatios.begin(), limitRatios.end()), 'f', 2) << "x (target 2.00x)" << Qt::endl;
    // The toolkit's worker threads (image conversion, the sharp drawings) count here too.
    out << "  process CPU, all threads: course / floor median " << QString::number(summarise(processFloorRatios).median, 'f', 2)
        << "x, course / peer median " << QString::number(summarise(processPeerRatios).median, 'f', 2) << "x" << Qt::endl;
    out << "  wall time (scheduler noise included): course / floor median " << QString::number(summarise(wallFloorRatios).median, 'f', 2)
        << "x, course / peer median " << QString::number(summarise(wallPeerRatios).median, 'f', 2) << "x" << Qt::endl;
    double slowestWall = 0;
    // The slowest wall-time median of the course alone, which may belong to a different page than
    // the slowest page by CPU.
    for (size_t page = 0; page < pages; ++page)
        slowestWall = std::max(slowestWall, summarise(wall[page][0]).median);
    out << "  slowest course page: " << figures.slowestPage << " " << QString::number(figures.slowestMs, 'f', 2)
        << " ms CPU; slowest wall-time median " << QString::number(slowestWall, 'f', 2) << " ms (target under 8)" << Qt::endl;
    return figures;
}

} // namespace bench
