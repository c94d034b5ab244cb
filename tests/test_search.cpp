// Search: the matching rules on small texts, the course's query table (shared with the web
// edition's tests), and a result opened as a learner reaches it: the page in front, the hidden
// place shown by the page's own choices, in view and marked; the find window's keys.
#include "model/control_kinds.h"
#include "model/control_widgets.h"
#include "model/forms.h"
#include "model/label_layout.h"
#include "shell/course.h"
#include "shell/find_window.h"
#include "shell/found_place.h"
#include "shell/search_index.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <set>
#include <tuple>

using namespace sc;

namespace {

using Place = std::tuple<QString, QString, QString, int>; // window, place, control, line

QString placeText(const Place& p)
{
    return QStringLiteral("%1 %2 %3 line %4").arg(std::get<0>(p), std::get<1>(p), std::get<2>(p)).arg(std::get<3>(p));
}

QJsonArray sharedQueries()
{
    QFile file(QStringLiteral(SERVO_SEARCH_QUERIES));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", SERVO_SEARCH_QUERIES);
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("queries")).toArray();
}

Place placeOf(const SearchResult& r)
{
    return {QString::fromStdString(r.entry->window), QLatin1String(foundInName(r.entry->place)),
            QString::fromStdString(r.entry->control), r.firstLine};
}

const SearchResult* resultAt(const std::vector<SearchResult>& results, const Place& wanted)
{
    for (const auto& r : results)
        if (placeOf(r) == wanted)
            return &r;
    return nullptr;
}

struct Course {
    Course()
    {
        bindCourse(forms);
        installFindKey(forms);
        forms.show("MDIForm1");
        // Small enough that the lower part of the tall pages lies below the page area.
        forms.mainWindow()->setWindowState(Qt::WindowNoState);
        forms.mainWindow()->resize(800, 300);
        QApplication::setActiveWindow(forms.mainWindow());
    }
    QMdiSubWindow* front() const { return forms.mdiArea()->activeSubWindow(); }
    Forms forms{courseWindows()};
};

QWidget* controlOf(const LiveWindow& page, const QString& text)
{
    const qsizetype open = text.indexOf(u'(');
    if (open < 0)
        return page.control(text.toStdString());
    return page.control(text.left(open).toStdString(), text.mid(open + 1).chopped(1).toInt());
}

// The page's options and boxes.
QList<QAbstractButton*> choicesOf(const LiveWindow& page)
{
    QList<QAbstractButton*> choices;
    for (auto* b : page.client()->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            choices << b;
    return choices;
}

QStringList visibleControls(const LiveWindow& page)
{
    QStringList shown;
    for (const QWidget* w : page.client()->findChildren<QWidget*>())
        if (controlKindOf(w) && w->isVisibleTo(page.client()))
            shown << w->objectName();
    shown.sort();
    return shown;
}

// Shown, and in the visible part of the page area: a caption's lines found whole, a picture
// (larger than many a page area) at least in part.
bool inView(QWidget* place, const SearchResult& result)
{
    QScrollArea* area = nullptr;
    for (QWidget* w = place->parentWidget(); w && !area; w = w->parentWidget())
        area = qobject_cast<QScrollArea*>(w);
    if (!area || !place->isVisible())
        return false;
    const QRect visible = area->viewport()->rect();
    const QRect shown(place->mapTo(area->viewport(), QPoint(0, 0)), place->size());
    if (result.entry->place == FoundIn::Picture)
        return visible.intersects(shown);
    const qreal step = lineGrid(place->font()).step;
    const int top = shown.top() + int(step * result.firstLine);
    const int bottom = shown.top() + int(std::ceil(step * (result.lastLine + 1))) - 1;
    return visible.top() <= top && bottom <= visible.bottom();
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT
private slots:
    // A query and a text: the ranges of the text found, as start:length.
    void matchingRules_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("found");
        QTest::newRow("full-width query, half-width text") << u"Ｐｒ４５"_qs << u"见Pr45。"_qs << u"1:4"_qs;
        QTest::newRow("half-width query, full-width text") << u"ccwl"_qs << u"ＣＣＷＬ信号"_qs << u"0:4"_qs;
        QTest::newRow("spaces in the query") << u"C C W L"_qs << u"CCWL"_qs << u"0:4"_qs;
        QTest::newRow("spaces and breaks in the text") << u"注意"_qs << u"注     意\r\n"_qs << u"0:7"_qs;
        QTest::newRow("private-use mark inside a match") << u"1当"_qs << QStringLiteral("1\uE775当Pr30") << u"0:3"_qs;
        QTest::newRow("every occurrence") << u"ab"_qs << u"ab-AB"_qs << u"0:2 3:2"_qs;
        QTest::newRow("nothing to find") << u"Pr99"_qs << u"Pr45"_qs << u""_qs;
        QTest::newRow("only spaces and marks") << QStringLiteral(" \uE12F\u3000") << u"a b"_qs << u""_qs;
        QTest::newRow("parameter, Pr and number") << u"45"_qs << u"Pr45"_qs << u"0:4"_qs;
        QTest::newRow("parameter, PR with a space") << u"PR 45"_qs << u"45       (脉冲输出逻辑取反)"_qs << u"0:2"_qs;
        QTest::newRow("parameter in a list") << u"pr45"_qs << u"Pr44、45来选择"_qs << u"5:2"_qs;
        QTest::newRow("parameter in a range") << u"Pr54"_qs << u"53 - 56  (内部速度〕"_qs << u"0:7"_qs;
        QTest::newRow("a range's end is found once") << u"56"_qs << u"53 - 56"_qs << u"0:7"_qs;
        QTest::newRow("parameter outside the range") << u"57"_qs << u"53 - 56"_qs << u""_qs;
        QTest::newRow("parameter in a list before 号参数") << u"54"_qs << u"由 53、54、55号参数"_qs << u"5:2"_qs;
        QTest::newRow("a value is no parameter") << u"10"_qs << u"10 ～ 2000, DC＋10～-10V, 6－10"_qs << u""_qs;
        QTest::newRow("hex parameter") << u"pr0a"_qs << u"当Pr0A设置的功能"_qs << u"1:4"_qs;
        QTest::newRow("part of a longer number") << u"45"_qs << u"Pr450、145"_qs << u""_qs;
        QTest::newRow("part of a word") << u"45"_qs << u"a45 45V"_qs << u""_qs;
        QTest::newRow("equals sign, full width") << u"Pr02=5"_qs << u"当Pr02＝5时"_qs << u"1:6"_qs;
    }
    void matchingRules()
    {
        QFETCH(QString, query);
        QFETCH(QString, text);
        QFETCH(QString, found);
        QStringList ranges;
        for (const TextRange& r : SearchQuery(query).find(SearchText(text)))
            ranges << QStringLiteral("%1:%2").arg(r.start).arg(r.length);
        QCOMPARE(ranges.join(u' '), found);
    }

    // The table both editions answer: every query finds exactly the places listed.
    void queryTable_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonArray>("expected");
        for (const QJsonValue row : sharedQueries()) {
            const QJsonObject q = row.toObject();
            QTest::newRow(qPrintable(q.value(QStringLiteral("name")).toString()))
                << q.value(QStringLiteral("query")).toString() << q.value(QStringLiteral("expect")).toArray();
        }
    }
    void queryTable()
    {
        QFETCH(QString, query);
        QFETCH(QJsonArray, expected);
        std::set<Place> wanted, found;
        for (const QJsonValue e : expected) {
            const QJsonObject o = e.toObject();
            wanted.insert({o.value(u"window").toString(), o.value(u"place").toString(), o.value(u"control").toString(), o.value(u"line").toInt()});
        }
        const auto results = SearchIndex::course().search(query);
        for (const auto& r : results) {
            found.insert(placeOf(r));
            QVERIFY2(!r.marks.isEmpty(), qPrintable(placeText(placeOf(r))));
        }
        for (const Place& p : wanted)
            QVERIFY2(found.contains(p), qPrintable(u"not found: "_qs + placeText(p)));
        for (const Place& p : found)
            QVERIFY2(wanted.contains(p), qPrintable(u"found, not expected: "_qs + placeText(p)));
    }

    // What the index holds: every caption of every page once, hidden ones marked so.
    void everyCaptionOfEveryPageIsSearched()
    {
        const SearchIndex& index = SearchIndex::course();
        std::set<std::pair<std::string, std::string>> indexed;
        for (const SearchEntry& e : index.entries())
            if (e.place == FoundIn::Caption)
                QVERIFY2(indexed.insert({e.window, e.control}).second, e.control.c_str());
        int hidden = 0;
        for (const auto& w : courseWindows()) {
            if (w.menuItem.empty())
                continue;
            forEachControl(w.controls, [&](const Control& c, const Control* container) {
                if (c.caption.empty())
                    return;
                QVERIFY2(indexed.contains({w.name, c.fullName().text()}), (w.name + " " + c.fullName().text()).c_str());
                hidden += !c.visible || (container && !container->visible);
            });
        }
        QCOMPARE(qsizetype(std::ranges::count_if(index.entries(), [](const SearchEntry& e) { return e.place == FoundIn::Caption && e.hidden; })),
                 qsizetype(hidden));
        QVERIFY(hidden > 0);
    }

    // Each row of the table that names a place to open: opened from a fresh course and from one
    // where the page is already open behind another, in another state.
    void openingAResultShowsThePlace_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QJsonObject>("place");
        QTest::addColumn<bool>("alreadyOpen");
        for (const QJsonValue row : sharedQueries()) {
            const QJsonObject q = row.toObject();
            if (!q.contains(u"open"))
                continue;
            for (bool open : {false, true})
                QTest::newRow(qPrintable(q.value(u"name").toString() + (open ? u", page open behind"_qs : u""_qs)))
                    << q.value(u"query").toString() << q.value(u"open").toObject() << open;
        }
    }
    void openingAResultShowsThePlace()
    {
        QFETCH(QString, query);
        QFETCH(QJsonObject, place);
        QFETCH(bool, alreadyOpen);
        const Place wanted{place.value(u"window").toString(), place.value(u"place").toString(), place.value(u"control").toString(),
                           place.value(u"line").toInt()};
        const auto results = SearchIndex::course().search(query);
        const SearchResult* result = resultAt(results, wanted);
        QVERIFY2(result, qPrintable(placeText(wanted)));
        const std::string window = result->entry->window;

        Course c;
        if (alreadyOpen) {
            c.forms.deliver("MDIForm1", c.forms.description(window)->menuItem + "_Click");
            // Another state of the page, as a learner may have left it: every box ticked, the
            // last option chosen; then another page in front.
            for (QAbstractButton* b : choicesOf(*c.forms.window(window)))
                b->click();
            c.forms.deliver("MDIForm1", "PR02_Click");
            QVERIFY(c.front() != c.forms.window(window)->frame());
        }
        showFoundPlace(c.forms, *result);
        LiveWindow* page = c.forms.window(window);
        QVERIFY(page);
        QCOMPARE(c.front(), page->frame());
        QVERIFY(!c.forms.window("MDIForm1")->menuEnabled(page->description().menuItem)); // as the menu opens it
        QWidget* found = controlOf(*page, std::get<2>(wanted));
        QVERIFY(found);
        QVERIFY(found->isVisibleTo(page->client()));
        QTRY_VERIFY(inView(found, *result));
        QTRY_VERIFY(page->client()->findChild<QWidget*>(u"foundMark"_qs));

        // The state is one a learner reaches: the same boxes and option clicked on a fresh page
        // show exactly the same controls.
        QStringList chosen;
        for (QAbstractButton* b : choicesOf(*page))
            if (b->isChecked())
                chosen << b->objectName();
        Course fresh;
        fresh.forms.deliver("MDIForm1", page->description().menuItem + "_Click");
        LiveWindow* again = fresh.forms.window(window);
        for (QAbstractButton* b : choicesOf(*again))
            if (chosen.contains(b->objectName()))
                b->click();
        QCOMPARE(visibleControls(*again), visibleControls(*page));
    }

    // Ctrl+F in the main window and on a page opens the find window with the field ready; the
    // results are counted for the screen reader; Down and Return open the first; Escape closes.
    void findWindowByKeyboardAlone()
    {
        Course c;
        c.forms.deliver("MDIForm1", "PR02_Click");
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : c.forms.mainWindow();
        QTest::keyClick(focus, Qt::Key_F, Qt::ControlModifier);
        auto* find = c.forms.mainWindow()->findChild<QDialog*>(u"findWindow"_qs);
        QVERIFY(find && find->isVisible());
        auto* query = find->findChild<QLineEdit*>(u"findQuery"_qs);
        auto* results = find->findChild<QTreeWidget*>(u"findResults"_qs);
        QTRY_COMPARE(QApplication::focusWidget(), query);

        QTest::keyClicks(query, "zzzz");
        QCOMPARE(results->topLevelItemCount(), 0);
        QCOMPARE(results->accessibleDescription(), u"没有找到"_qs);
        query->clear();
        QTest::keyClicks(query, "ccwl");
        QVERIFY(results->topLevelItemCount() > 0);
        QCOMPARE(results->accessibleDescription(), QStringLiteral("找到 %1 处").arg(results->topLevelItemCount()));
        QTest::keyClick(query, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), results);
        QTest::keyClick(results, Qt::Key_Return);
        QVERIFY(!find->isVisible());
        const auto first = SearchIndex::course().search(u"CCWL"_qs).front();
        LiveWindow* page = c.forms.window(first.entry->window);
        QCOMPARE(c.front(), page->frame());
        // The mark shows for a moment, then goes.
        QTRY_VERIFY(page->client()->findChild<QWidget*>(u"foundMark"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(!page->client()->findChild<QWidget*>(u"foundMark"_qs), 3 * foundMarkMs);

        // Back with the last query, selected; Escape closes it again.
        QTest::keyClick(c.forms.mainWindow(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(find->isVisible());
        QCOMPARE(query->selectedText(), u"ccwl"_qs);
        QTest::keyClick(query, Qt::Key_Escape);
        QVERIFY(!find->isVisible());
    }
};

QTEST_MAIN(SearchTest)
#include "test_search.moc"
