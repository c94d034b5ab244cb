// The main window's menu tree as the user meets it, the page table against it, and the menu font.
#include "shell/course.h"
#include "shell/main_window.h"
#include "shell/menu_font.h"
#include "shell/page_table.h"
#include "pages/page_lifecycle.h"
#include "shell/toolkit_language.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

#include <set>

using namespace sc;

namespace {

struct ExpectedItem {
    int level;
    const char* name;
    const char* parent; // "" for the menu bar
    const char* caption;
    std::vector<int> spaces; // lengths of the runs of spaces, left to right
    bool submenu;
    bool enabled;
};

// The 48 items in stored order.
const std::vector<ExpectedItem> expectedMenu = {
    {1, "退出", "", "退出", {}, false, true},
    {1, "概述", "", "概述", {}, true, true},
    {2, "m伺服驱动器", "概述", "伺服驱动器", {}, false, true},
    {2, "M伺服电机", "概述", "伺服电机", {}, false, true},
    {2, "M概图", "概述", "概图", {}, false, true},
    {2, "原理框图", "概述", "原理框图", {}, false, true},
    {2, "控制方式", "概述", "控制方式", {}, false, true},
    {1, "M接线", "", "接线", {}, true, true},
    {2, "M主回路", "M接线", "主回路", {}, false, true},
    {2, "M编码器", "M接线", "编码器", {}, false, true},
    {2, "MIF", "M接线", "I/F口控制信号", {}, true, true},
    {3, "M开关量输入", "MIF", "开关量输入", {}, false, true},
    {3, "M模拟量输入", "MIF", "模拟量输入", {}, false, true},
    {3, "M数字量输入", "MIF", "数字量输入", {}, false, false},
    {3, "M开关量输出", "MIF", "开关量输出", {}, false, true},
    {3, "M模拟量输出", "MIF", "模拟量输出", {}, false, false},
    {3, "M数字量输出", "MIF", "数字量输出", {}, false, true},
    {1, "参数讲解", "", "参数讲解", {}, true, true},
    {2, "M功能选择", "参数讲解", "功能选择      〔00 - 0F〕", {6, 1, 1}, true, true},
    {3, "PR02", "M功能选择", "02       (控制方式选择〕", {7}, false, true},
    {3, "PR03", "M功能选择", "03       (转矩限制输入无效〕", {7}, false, true},
    {3, "pr04", "M功能选择", "04       (驱动禁止输入无效)", {7}, false, true},
    {3, "pr05", "M功能选择", "05       (速度设定内外选择〕", {7}, false, true},
    {3, "pr06", "M功能选择", "06       (ZEROSPD输入选择)", {7}, false, true},
    {2, "M调节", "参数讲解", "调节          〔10 - 2F)", {10, 1, 1}, true, true},
    {3, "pr10", "M调节", "10       (第一位置环增益)", {7}, false, true},
    {3, "pr11", "M调节", "11       (第一速度环增益)", {7}, false, true},
    {3, "pr12", "M调节", "12       (第一速度环积分时间常数)", {7}, false, true},
    {2, "M位置控制", "参数讲解", "位置控制       (30 - 4F)", {7, 1, 1}, true, true},
    {3, "pr40", "M位置控制", "40", {}, false, false},
    {3, "pr41", "M位置控制", "41", {}, false, false},
    {3, "pr42", "M位置控制", "42", {}, false, false},
    {3, "pr43", "M位置控制", "43", {}, false, false},
    {3, "pr44", "M位置控制", "44       (每转输出脉冲数)", {7}, false, true},
    {3, "pr45", "M位置控制", "45       (脉冲输出逻辑取反)", {7}, false, true},
    {3, "PR46_4B", "M位置控制", "46-4B", {}, false, false},
    {3, "PR4C", "M位置控制", "4C", {}, false, false},
    {2, "M速度和转矩控制", "参数讲解", "速度和转矩控制 (50 - 5F)", {1, 1, 1}, true, true},
    {3, "PR50", "M速度和转矩控制", "50       (速度指令输入增益)", {7}, false, true},
    {3, "PR51", "M速度和转矩控制", "51       (速度指令输入逻辑取反)", {7}, false, true},
    {3, "PR52", "M速度和转矩控制", "52       (速度指令零漂调整)", {7}, false, true},
    {3, "PR53_56", "M速度和转矩控制", "53 - 56  (内部速度〕", {1, 1, 2}, false, true},
    {3, "pr57", "M速度和转矩控制", "57       (JOG速度设定)", {7}, false, true},
    {3, "pr58_59", "M速度和转矩控制", "58 - 59  (加速、减速时间设定)", {1, 1, 2}, false, true},
    {3, "PR5C", "M速度和转矩控制", "5C       (转矩指令输入增益)", {7}, false, false},
    {3, "PR5D", "M速度和转矩控制", "5D       (转矩指令输入取反)", {7}, false, false},
    {3, "PR5E", "M速度和转矩控制", "5E       (转矩限制设置)", {7}, false, false},
    {2, "M逻辑顺序", "参数讲解", "逻辑顺序      〔60 - 6F〕", {6, 1, 1}, false, false},
};

struct SeenItem {
    int level;
    QString name, parent, caption;
    bool submenu, enabled;
};

// The live menu bar walked depth-first, the way a user reads it from left to right, top to bottom.
void walk(const QList<QAction*>& actions, int level, const QString& parent, std::vector<SeenItem>& out)
{
    for (QAction* a : actions) {
        out.push_back({level, a->objectName(), parent, a->text(), a->menu() != nullptr, a->isEnabled()});
        if (a->menu())
            walk(a->menu()->actions(), level + 1, a->objectName(), out);
    }
}

std::vector<int> spaceRuns(const QString& s)
{
    std::vector<int> runs;
    int run = 0;
    for (QChar c : s + QChar('x')) {
        if (c == ' ')
            ++run;
        else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

QAction* menuAction(LiveWindow& main, const char* name)
{
    return main.frame()->findChild<QAction*>(QString::fromUtf8(name));
}

} // namespace

class ShellMenuTest : public QObject {
    Q_OBJECT
private slots:
    void mainWindowProperties()
    {
        const auto w = mainWindow();
        QCOMPARE(w.caption, std::string("泓曜伺服讲座  Ver1.0"));
        QVERIFY(w.kind == WindowKind::MDIForm);
        QVERIFY(w.effectiveBackColor() == sys(12));
        QCOMPARE(w.windowState, 2);
        QCOMPARE(w.startUpPosition, 3);
        QVERIFY(!w.autoShowChildren);
        QVERIFY(w.controls.empty());
        QCOMPARE((std::vector{w.clientLeft, w.clientTop, w.clientWidth, w.clientHeight}), (std::vector{165, 735, 4680, 3195}));
    }

    // The menu bar the renderer builds from the description, compared row by row with the table.
    void liveMenuTreeMatchesTable()
    {
        Forms forms({mainWindow()});
        LiveWindow* main = forms.show("MDIForm1");
        QVERIFY(main);
        std::vector<SeenItem> seen;
        walk(qobject_cast<QMainWindow*>(main->frame())->menuBar()->actions(), 1, "", seen);

        QCOMPARE(seen.size(), expectedMenu.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const auto& e = expectedMenu[i];
            const auto& s = seen[i];
            const QByteArray row = QByteArray::number(int(i + 1)) + " " + e.name;
            QVERIFY2(s.name == QString::fromUtf8(e.name), row);
            QVERIFY2(s.level == e.level, row);
            QVERIFY2(s.parent == QString::fromUtf8(e.parent), row);
            QVERIFY2(s.caption == QString::fromUtf8(e.caption), row + " caption: " + s.caption.toUtf8());
            QVERIFY2(spaceRuns(s.caption) == e.spaces, row + " runs of spaces");
            QVERIFY2(s.submenu == e.submenu, row);
            QVERIFY2(s.enabled == e.enabled, row);
        }
    }

    // Every item that names a parameter starts its description in the tenth column; with the
    // menu font that column is the same distance from the left on every item.
    void parameterDescriptionsLineUp()
    {
        const QFontMetricsF metrics(menuFont());
        std::set<double> offsets;
        int described = 0;
        for (const auto& e : expectedMenu) {
            const QString caption = QString::fromUtf8(e.caption);
            if (e.level != 3 || !caption.contains('('))
                continue;
            ++described;
            QCOMPARE(caption.indexOf('('), 9);
            offsets.insert(metrics.horizontalAdvance(caption.left(9)));
        }
        QCOMPARE(described, 19); // 40 to 4C, greyed, carry no description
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

    // A greyed item cannot be chosen: nothing opens and nothing else changes.
    void disabledItemsDoNothing()
    {
        Forms forms(courseWindows());
        bindCourse(forms);
        LiveWindow* main = forms.show("MDIForm1");
        for (const auto& e : expectedMenu) {
            if (e.enabled)
                continue;
            menuAction(*main, e.name)->trigger();
        }
        QVERIFY(forms.mdiArea()->subWindowList().isEmpty());
        QVERIFY(forms.isLoaded("MDIForm1"));
    }

    // Each of the 27 pages is opened by one enabled leaf item, and each such item (besides 退出)
    // opens one page; the pages that exist carry the table's caption.
    void pageTableMatchesMenuAndPages()
    {
        std::set<std::string> pageItems;
        for (const auto& e : expectedMenu)
            if (!e.submenu && e.enabled && std::string(e.name) != "退出")
                pageItems.insert(e.name);
        std::set<std::string> tableItems, tablePages;
        for (const auto& row : pageTable) {
            tableItems.insert(std::string(row.item));
            tablePages.insert(std::string(row.page));
        }
        QCOMPARE(tablePages.size(), pageTable.size());
        QVERIFY(tableItems == pageItems);

        for (const auto& w : courseWindows()) {
            if (!w.mdiChild)
                continue;
            const PageEntry* row = findPage(w.name);
            QVERIFY2(row, w.name.c_str());
            QVERIFY2(row->caption == w.caption, w.name.c_str());
        }
    }
};

QTEST_MAIN(ShellMenuTest)
#include "test_shell_menu.moc"
