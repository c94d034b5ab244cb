// The main window's menu tree as the user meets it, checked against the page descriptions and
// against what its captions say themselves; the page table against it, and the menu font.
#include "pages/course_pages.h"
#include "pages/overview/overview_pages.h"
#include "pages/page_lifecycle.h"
#include "pages/parameters/parameters_pages.h"
#include "pages/wiring/wiring_pages.h"
#include "shell/course.h"
#include "shell/main_window.h"
#include "shell/menu_font.h"
#include "shell/toolkit_language.h"
#include "support/course_fixture.h"
#include "support/page_table.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <set>

using namespace sc;

namespace {

struct SeenItem {
    int level;
    QString name, parent, caption;
    bool submenu, enabled;
    QString top; // the menu-bar item it lies under (itself at level 1)
};

// The live menu bar walked depth-first, the way a user reads it from left to right, top to bottom.
void walk(const QList<QAction*>& actions, int level, const QString& parent, const QString& top, std::vector<SeenItem>& out)
{
    for (QAction* a : actions) {
        const QString under = level == 1 ? a->text() : top;
        out.push_back({level, a->objectName(), parent, a->text(), a->menu() != nullptr, a->isEnabled(), under});
        if (a->menu())
            walk(a->menu()->actions(), level + 1, a->objectName(), under, out);
    }
}

// The same walk over the description the renderer was given.
void walk(const std::vector<MenuItem>& items, int level, const QString& parent, const QString& top, std::vector<SeenItem>& out)
{
    for (const auto& item : items) {
        const QString caption = QString::fromStdString(item.caption);
        const QString under = level == 1 ? caption : top;
        out.push_back({level, QString::fromStdString(item.name), parent, caption, item.submenu, item.enabled, under});
        walk(item.children, level + 1, QString::fromStdString(item.name), under, out);
    }
}

std::vector<SeenItem> liveMenu(LiveWindow& main)
{
    std::vector<SeenItem> seen;
    walk(qobject_cast<QMainWindow*>(main.frame())->menuBar()->actions(), 1, "", "", seen);
    return seen;
}

std::vector<SeenItem> describedMenu()
{
    std::vector<SeenItem> items;
    walk(mainWindow().menu, 1, "", "", items);
    return items;
}

const SeenItem* item(const std::vector<SeenItem>& items, const std::string& name)
{
    const auto it = std::ranges::find(items, QString::fromStdString(name), &SeenItem::name);
    return it == items.end() ? nullptr : &*it;
}

// The two-digit hexadecimal parameter numbers in a text, left to right ("53 - 56  (..." gives 0x53, 0x56).
std::vector<int> parameterNumbers(const QString& text)
{
    std::vector<int> numbers;
    static const QRegularExpression number(QStringLiteral("(?<![0-9A-F])[0-9A-F]{2}(?![0-9A-F])"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers.push_back(it.next().captured().toInt(nullptr, 16));
    return numbers;
}

// An item's parameter part: what comes before its description in brackets.
QString numberColumn(const QString& caption)
{
    const qsizetype bracket = caption.indexOf(QRegularExpression(QStringLiteral("[(（〔]")));
    return bracket < 0 ? caption : caption.left(bracket);
}

QAction* menuAction(LiveWindow& main, const QString& name)
{
    return main.frame()->findChild<QAction*>(name);
}

} // namespace

class ShellMenuTest : public QObject {
    Q_OBJECT
private slots:
    // The literals are the course's stated values for its main window (its caption, colour,
    // state, placement and stored client area), not a copy of the description: a description
    // that drifts from them fails here. What they mean for the learner is checked live below.
    void mainWindowProperties()
    {
        const auto w = mainWindow();
        QCOMPARE(w.caption, std::string("泓曜伺服讲座  Ver1.0"));
        QVERIFY(w.kind == WindowKind::MDIForm);
        QVERIFY(w.effectiveBackColor() == sys(SystemColour::ApplicationWorkspace));
        QCOMPARE(w.windowState, WindowState::Maximized);
        QCOMPARE(w.startUpPosition, StartUpPosition::SystemDefault);
        QVERIFY(!w.autoShowChildren);
        QVERIFY(w.controls.empty());
        QCOMPARE((std::vector{w.clientLeft, w.clientTop, w.clientWidth, w.clientHeight}), (std::vector{165, 735, 4680, 3195}));
    }

    // The same properties as the learner meets them in the running course: the title, a frame
    // that opens maximized over a workspace in the application-workspace colour, and a page
    // that loading alone does not show.
    void mainWindowPropertiesLive()
    {
        const auto w = mainWindow();
        sc::test::Course course;
        QMainWindow* frame = course.mainFrame();
        QCOMPARE(frame->windowTitle().toStdString(), w.caption);
        QVERIFY(frame->isMaximized());
        QMdiArea* workspace = course.forms.mdiArea();
        QCOMPARE(workspace->background().color(), workspace->palette().color(QPalette::Active, QPalette::Dark));
        LiveWindow* page = course.forms.load("frmPR02");
        QVERIFY(page);
        QVERIFY(!page->frame()->isVisible());
    }

    // The table of contents: 48 items, the menu bar reading 退出 概述 接线 参数讲解, 退出 acting at
    // once; the renderer builds every item as described, in order, under its parent.
    void liveMenuIsTheDescribedTableOfContents()
    {
        Forms forms({mainWindow()});
        LiveWindow* main = forms.show("MDIForm1");
        QVERIFY(main);
        const std::vector<SeenItem> seen = liveMenu(*main);
        const std::vector<SeenItem> described = describedMenu();
        QCOMPARE(seen.size(), std::size_t(48));
        QCOMPARE(seen.size(), described.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const auto& s = seen[i];
            const auto& d = described[i];
            const QByteArray row = QByteArray::number(int(i + 1)) + " " + d.name.toUtf8();
            QVERIFY2(s.name == d.name && s.level == d.level && s.parent == d.parent, row);
            QVERIFY2(s.caption == d.caption, row + " caption: " + s.caption.toUtf8());
            QVERIFY2(s.submenu == d.submenu && s.enabled == d.enabled, row);
        }
        QStringList bar;
        for (const auto& s : seen)
            if (s.level == 1)
                bar << s.caption;
        QCOMPARE(bar, (QStringList{"退出", "概述", "接线", "参数讲解"}));
        QVERIFY(!item(seen, "退出")->submenu);
    }

    // Each group of pages sits under its own menu, in the group's order; the choosable items of a
    // menu are exactly its group's pages.
    void eachGroupOfPagesSitsUnderItsMenu_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items"); // the group's pages' items, in order
        const auto itemsOf = [](const std::vector<WindowDescription>& pages) {
            QStringList items;
            for (const auto& p : pages)
                items << QString::fromStdString(p.menuItem);
            return items;
        };
        QTest::newRow("概述") << "概述" << itemsOf(overviewPages());
        QTest::newRow("接线") << "接线" << itemsOf(wiringPages());
        QTest::newRow("参数讲解") << "参数讲解" << itemsOf(parameterPages());
    }
    void eachGroupOfPagesSitsUnderItsMenu()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QVERIFY(!items.isEmpty());
        QStringList choosable;
        for (const auto& s : describedMenu())
            if (s.top == menu && !s.submenu && s.enabled)
                choosable << s.name;
        QCOMPARE(choosable, items);
    }

    // A page's item names it: an overview or wiring item's caption is part of its page's caption;
    // a card's item starts with the first and last parameter numbers of the card's caption.
    void eachItemNamesItsPage()
    {
        const auto menu = describedMenu();
        for (const auto& page : coursePages()) {
            const SeenItem* entry = item(menu, page.menuItem);
            QVERIFY2(entry, page.name.c_str());
            const QString caption = QString::fromStdString(page.caption);
            const QByteArray what = QByteArray::fromStdString(page.name) + ": " + entry->caption.toUtf8();
            if (entry->top != "参数讲解") {
                QVERIFY2(caption.contains(entry->caption), what);
                continue;
            }
            const std::vector<int> card = parameterNumbers(caption);
            const std::vector<int> listed = parameterNumbers(numberColumn(entry->caption));
            QVERIFY2(!card.empty(), what);
            QCOMPARE(listed.front(), card.front());
            QCOMPARE(listed.back(), card.back());
        }
    }

    // The parameters are listed rising, each inside the range its submenu names.
    void parameterItemsRiseInsideTheirSubmenusRange()
    {
        const auto menu = describedMenu();
        int checked = 0;
        for (const auto& submenu : menu) {
            if (submenu.top != "参数讲解" || !submenu.submenu || submenu.level != 2)
                continue;
            const std::vector<int> range = parameterNumbers(submenu.caption);
            QCOMPARE(range.size(), std::size_t(2));
            int last = -1;
            for (const auto& s : menu) {
                if (s.parent != submenu.name)
                    continue;
                const std::vector<int> numbers = parameterNumbers(numberColumn(s.caption));
                QVERIFY2(!numbers.empty(), qPrintable(s.caption));
                QVERIFY2(numbers.front() > last, qPrintable(s.caption));
                QVERIFY2(numbers.front() >= range[0] && numbers.back() <= range[1], qPrintable(s.caption));
                last = numbers.back();
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }

    // Every item that names a parameter starts its description in the tenth column; with the
    // menu font that column is the same distance from the left on every item.
    void parameterDescriptionsLineUp()
    {
        const QFontMetricsF metrics(menuFont());
        std::set<double> offsets;
        for (const auto& s : describedMenu()) {
            if (s.level != 3 || !s.caption.contains('('))
                continue;
            QCOMPARE(s.caption.indexOf('('), 9);
            offsets.insert(metrics.horizontalAdvance(s.caption.left(9)));
        }
        QCOMPARE(offsets.size(), std::size_t(1));
    }

    void menusUseTheMenuFont()
    {
        applyMenuFont();
        Forms forms({mainWindow()});
        LiveWindow* main = forms.show("MDIForm1");
        auto* bar = qobject_cast<QMainWindow*>(main->frame())->menuBar();
        QCOMPARE(bar->font().family(), menuFont().family());
        QCOMPARE(menuAction(*main, "M调节")->menu()->font().family(), menuFont().family());
    }

    // 退出 sits on the menu bar itself and acts at once: every window goes and the program ends.
    void exitActsFromTheMenuBar()
    {
        Forms forms(courseWindows());
        bindCourse(forms);
        LiveWindow* main = forms.show("MDIForm1");
        QAction* exit = menuAction(*main, "退出");
        QVERIFY(exit);
        QVERIFY(!exit->menu());
        QVERIFY(qobject_cast<QMainWindow*>(main->frame())->menuBar()->actions().contains(exit));
        QSignalSpy ended(&forms, &Forms::programEnded);
        exit->trigger();
        QVERIFY(!forms.isLoaded("MDIForm1"));
        QTRY_COMPARE(ended.count(), 1);
    }

    // The toolkit's own menu of a page (restore, close, ...) speaks Chinese like the course.
    void pageWindowMenuIsChinese()
    {
        QVERIFY(installToolkitChinese(*QCoreApplication::instance()));
        Forms forms(courseWindows());
        bindCourse(forms);
        forms.show("MDIForm1");
        openPage(forms, "frmPR02");
        auto* page = qobject_cast<QMdiSubWindow*>(forms.window("frmPR02")->frame());
        QVERIFY(page && page->systemMenu());
        QStringList texts;
        for (QAction* a : page->systemMenu()->actions())
            texts << a->text();
        QVERIFY2(texts.contains(u"关闭(&C)"_qs), qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(u"恢复(&R)"_qs), qPrintable(texts.join(u'|')));
    }

    // An item is choosable exactly when it opens a page or is 退出; a greyed item cannot be
    // chosen: nothing opens and nothing else changes.
    void greyedItemsAreThoseWithoutAPageAndDoNothing()
    {
        Forms forms(courseWindows());
        bindCourse(forms);
        LiveWindow* main = forms.show("MDIForm1");
        std::set<QString> pageItems;
        for (const auto& page : coursePages())
            pageItems.insert(QString::fromStdString(page.menuItem));
        int greyed = 0;
        for (const auto& s : liveMenu(*main)) {
            if (s.submenu)
                continue;
            QVERIFY2(s.enabled == (pageItems.contains(s.name) || s.name == "退出"), qPrintable(s.name));
            if (!s.enabled) {
                ++greyed;
                menuAction(*main, s.name)->trigger();
            }
        }
        QVERIFY(greyed > 0);
        QVERIFY(forms.mdiArea()->subWindowList().isEmpty());
        QVERIFY(forms.isLoaded("MDIForm1"));
    }

    // Each of the 27 pages is opened by its own item, and the page table carries every page with
    // its caption and item.
    void pageTableMatchesMenuAndPages()
    {
        const auto pages = coursePages();
        QCOMPARE(pages.size(), std::size_t(27));
        QCOMPARE(pageTable.size(), pages.size());
        std::set<std::string> items;
        for (const auto& page : pages) {
            QVERIFY2(items.insert(page.menuItem).second, page.menuItem.c_str());
            const PageEntry* row = findPage(page.name);
            QVERIFY2(row, page.name.c_str());
            QCOMPARE(row->caption, page.caption);
            QCOMPARE(row->item, page.menuItem);
        }
    }
};

QTEST_MAIN(ShellMenuTest)
#include "test_shell_menu.moc"
