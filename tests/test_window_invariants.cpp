// What holds for every window of the course, checked once over all of them: tab order without
// gaps, names that say one control each, pictures that resolve and decode, handlers that bind.
#include "model/control_kinds.h"
#include "model/forms.h"
#include "model/picture_source.h"
#include "shell/course.h"
#include "support/test_support.h"

#include <QMdiArea>
#include <QTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>

using namespace sc;

namespace {

const std::vector<WindowDescription>& windows()
{
    static const auto all = courseWindows();
    return all;
}

const WindowDescription& window(const QString& name)
{
    const auto it = std::ranges::find(windows(), name.toStdString(), &WindowDescription::name);
    if (it == windows().end())
        qFatal("no window %s", qPrintable(name));
    return *it;
}

void addWindowRows()
{
    QTest::addColumn<QString>("name");
    for (const auto& w : windows())
        QTest::newRow(w.name.c_str()) << QString::fromStdString(w.name);
}

void walkMenu(const std::vector<MenuItem>& items, std::vector<std::string>& names)
{
    for (const auto& item : items) {
        names.push_back(item.name);
        walkMenu(item.children, names);
    }
}

} // namespace

class WindowInvariants : public QObject {
    Q_OBJECT
private slots:
    // The catalogue is the main window, the title screen and one window per page.
    void windowNamesAreUnique()
    {
        std::set<std::string> names;
        for (const auto& w : windows())
            QVERIFY2(names.insert(w.name).second, w.name.c_str());
        QVERIFY(names.contains("MDIForm1"));
        QVERIFY(names.contains("show1"));
    }

    // Every TabIndex from 0 up once, over every level of containers.
    void tabOrderRunsWithoutGaps_data() { addWindowRows(); }
    void tabOrderRunsWithoutGaps()
    {
        QFETCH(QString, name);
        std::vector<int> indices;
        forEachControl(window(name).controls, [&](const Control& c, const Control*) {
            if (c.tabIndex)
                indices.push_back(*c.tabIndex);
        });
        std::ranges::sort(indices);
        std::vector<int> expected(indices.size());
        std::iota(expected.begin(), expected.end(), 0);
        QCOMPARE(indices, expected);
    }

    // Name(Index) says one control; a name is an array throughout or a single control, never
    // both, and always of one kind. Menu items too have a name each.
    void namesSayOneControl_data() { addWindowRows(); }
    void namesSayOneControl()
    {
        QFETCH(QString, name);
        const WindowDescription& w = window(name);
        std::set<std::pair<std::string, int>> seen;
        std::map<std::string, std::pair<ControlKind, bool>> shape; // kind, array
        forEachControl(w.controls, [&](const Control& c, const Control*) {
            const QByteArray what = QByteArray::fromStdString(c.fullName().text());
            QVERIFY2(!c.name.empty(), what);
            QVERIFY2(seen.insert({c.name, c.index}).second, what + " twice");
            const auto [it, first] = shape.try_emplace(c.name, c.kind, c.index >= 0);
            QVERIFY2(first || it->second == std::pair(c.kind, c.index >= 0), what + " differs from its namesakes");
        });
        std::vector<std::string> items;
        walkMenu(w.menu, items);
        QCOMPARE(std::set<std::string>(items.begin(), items.end()).size(), items.size());
    }

    // Every picture a control shows is embedded and decodes.
    // A kind is known by its row alone: one row to a name, and a kind without a row is an error
    // that names it, never taken for another kind.
    void everyKindHasOneRow()
    {
        std::set<std::string_view> names;
        for (const auto& row : controlKinds())
            QVERIFY2(names.insert(row.kind.name).second, row.kind.name.data());
        QCOMPARE(controlKind(ControlKind{"OptionButton"}).role, QAccessible::RadioButton);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, controlKind(ControlKind{"Marquee"}));
    }

    void picturesResolve_data() { addWindowRows(); }
    void picturesResolve()
    {
        QFETCH(QString, name);
        forEachControl(window(name).controls, [&](const Control& c, const Control*) {
            if (c.picture.empty())
                return;
            const QByteArray what = QByteArray::fromStdString(c.fullName().text() + ": " + c.picture);
            QVERIFY2(controlKind(c.kind).has(property::picture), what + " on a kind without pictures");
            QVERIFY2(pictureHeaderReads(c.picture), what);
            QImage picture;
            try {
                picture = decodePicture(c.picture);
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            QVERIFY2(!picture.isNull(), what);
        });
    }

    // With the course's handlers bound (each checked as it is bound), every window is built,
    // which checks its own handlers, and shown.
    void handlersBindAndEveryWindowBuilds_data() { addWindowRows(); }
    void handlersBindAndEveryWindowBuilds()
    {
        QFETCH(QString, name);
        test::ManualClock clock;
        Forms forms(windows());
        forms.setTickerFactory(clock.factory());
        try {
            bindCourse(forms);
            QVERIFY(forms.show(name.toStdString()));
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(forms.isLoaded(name.toStdString()));
    }
};

QTEST_MAIN(WindowInvariants)
#include "test_window_invariants.moc"
