// What a search costs, each figure beside a reference measured in the same run:
//   index     building the index (every caption laid out in lines at 100 %, the pictures' words),
//             once, on the first search; against building the course's window descriptions;
//   query     each query of the shared table (tests/search_queries.json), against a naive
//             case-blind scan of the same texts for the same words (the least any search does);
//   typing    the find window answering a keystroke (search and the result list filled), against
//             the search alone. A frame is 16.7 ms.
// Run: ./build/tests/bench_search (QT_QPA_PLATFORM=offscreen).
#include "shell/course.h"
#include "shell/find_window.h"
#include "shell/search_index.h"

#include "suite/stats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

QStringList tableQueries()
{
    QFile file(QStringLiteral(SERVO_SEARCH_QUERIES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SERVO_SEARCH_QUERIES);
    QStringList queries;
    for (const QJsonValue row : QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("queries")).toArray())
        queries << row.toObject().value(QStringLiteral("query")).toString();
    return queries;
}

} // namespace

class SearchBench : public QObject {
    Q_OBJECT
private slots:
    void index()
    {
        QElapsedTimer firstUse;
        firstUse.start();
        SearchIndex::course().search(QStringLiteral("Pr45"));
        const double first = double(firstUse.nsecsElapsed()) / 1e6;
        std::vector<WindowDescription> windows;
        const double describe = bench::meanCpuMs(5, [&] { windows = courseWindows(); });
        const double build = bench::meanCpuMs(5, [&] { SearchIndex index(windows); });
        qInfo().noquote() << QStringLiteral("index: built in %1 ms (first search, wall clock %2 ms), %3 entries; "
                                            "the window descriptions %4 ms, ratio %5")
                                 .arg(build, 0, 'f', 1).arg(first, 0, 'f', 1).arg(SearchIndex::course().entries().size())
                                 .arg(describe, 0, 'f', 1).arg(build / describe, 0, 'f', 1);
    }

    void query_data()
    {
        QTest::addColumn<QString>("query");
        for (const QString& q : tableQueries())
            QTest::newRow(qPrintable(q)) << q;
    }
    void query()
    {
        QFETCH(QString, query);
        const SearchIndex& index = SearchIndex::course();
        std::size_t found = 0;
        const double search = bench::meanCpuMs(200, [&] { found = index.search(query).size(); });
        int naive = 0;
        const double scan = bench::meanCpuMs(200, [&] {
            naive = 0;
            for (const SearchEntry& e : index.entries())
                naive += e.lines.join(QString()).contains(query, Qt::CaseInsensitive);
        });
        qInfo().noquote() << QStringLiteral("%1: %2 results in %3 ms (%4 % of a frame), naive scan %5 ms, ratio %6")
                                 .arg(query).arg(found).arg(search, 0, 'f', 3).arg(search / 16.7 * 100, 0, 'f', 1)
                                 .arg(scan, 0, 'f', 3).arg(search / scan, 0, 'f', 1);
    }

    void typing()
    {
        Forms forms(courseWindows());
        bindCourse(forms);
        forms.show("MDIForm1");
        QWidget* find = showFindWindow(forms);
        auto* field = find->findChild<QLineEdit*>(QStringLiteral("findQuery"));
        const QStringList queries = tableQueries();
        const double typed = bench::meanCpuMs(20, [&] {
            for (const QString& q : queries)
                field->setText(q);
        }) / queries.size();
        const double alone = bench::meanCpuMs(20, [&] {
            for (const QString& q : queries)
                SearchIndex::course().search(q);
        }) / queries.size();
        qInfo().noquote() << QStringLiteral("typing: the find window answers in %1 ms a query (%2 % of a frame), search alone %3 ms, ratio %4")
                                 .arg(typed, 0, 'f', 3).arg(typed / 16.7 * 100, 0, 'f', 1).arg(alone, 0, 'f', 3).arg(typed / alone, 0, 'f', 1);
    }
};

QTEST_MAIN(SearchBench)
#include "bench_search.moc"
