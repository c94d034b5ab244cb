// What a screen reader hears as the focus moves: one focus event per move, naming the control
// that has the focus (never the page's frame), and names read as words: no runs of spaces, no
// private-use marks. The focus mark shows whenever the focus came by keyboard.
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/keyboard_focus.h"
#include "model/label_layout.h"
#include "pages/page_lifecycle.h"
#include "shell/course.h"
#include "shell/help_window.h"
#include "support/page_table.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

using namespace sc;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Every widget that receives the focus: the toolkit tells assistive technology of each one as it
// arrives (a screen reader announces it). The offscreen platform has no accessibility bridge, so
// the focus events themselves are watched.
struct FocusEvents : QObject {
    FocusEvents() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn && o->isWidgetType())
            objects << o;
        return false;
    }
    QString names() const
    {
        QStringList all;
        for (QObject* o : objects) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
            all << (a ? a->text(QAccessible::Name) : QString()) + QLatin1Char('<') + o->metaObject()->className()
                    + QLatin1Char(' ') + o->objectName() + QLatin1Char('>');
        }
        return all.join(QStringLiteral(" → "));
    }
    QList<QObject*> objects;
};

struct Course {
    Course()
    {
        bindCourse(forms);
        main = forms.show("MDIForm1")->frame();
        main->resize(800, 600);
        main->activateWindow();
    }
    Forms forms{courseWindows()};
    QWidget* main = nullptr;
};

} // namespace

class FocusAnnouncementsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { watchKeyboardUse(); }

    // Opening a page, then Tab and Shift+Tab through all its controls and round again.
    void oneFocusEventPerMoveOnTheFocusedControl_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("a card") << u"frmPR02"_qs;
        QTest::newRow("a signal page") << u"FrmIF开关量输入"_qs;
        QTest::newRow("the control-mode page") << u"Frm控制方式"_qs;
    }
    void oneFocusEventPerMoveOnTheFocusedControl()
    {
        QFETCH(QString, page);
        Course course;
        QVERIFY(QTest::qWaitForWindowActive(course.main));
        FocusEvents events;
        openPage(course.forms, page.toStdString());
        settle();
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QVERIFY2(events.objects == QList<QObject*>{first}, qPrintable(events.names()));

        LiveWindow* w = course.forms.window(page.toStdString());
        int stops = 0;
        forEachControl(w->description().controls, [&](const Control& c, const Control*) {
            QWidget* widget = w->control(c.name, c.index);
            stops += widget && widget->isVisibleTo(w->client()) && (widget->focusPolicy() & Qt::TabFocus);
        });
        for (const auto key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int i = 0; i < stops + 1; ++i) { // once round and a step past the start
                events.objects.clear();
                QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                settle();
                QWidget* now = QApplication::focusWidget();
                QVERIFY2(now && w->client()->isAncestorOf(now), qPrintable(events.names()));
                QVERIFY2(events.objects == QList<QObject*>{now} || (stops == 1 && events.objects.isEmpty()),
                         qPrintable(QStringLiteral("%1 step %2: %3").arg(key).arg(i).arg(events.names())));
            }
        }
    }

    void noNameHasRunsOfSpacesOrPrivateUseMarks()
    {
        Course course;
        const auto check = [](QAccessibleInterface* a, const QString& where) {
            const QString name = a->text(QAccessible::Name);
            QVERIFY2(!name.contains(QStringLiteral("  ")), qPrintable(where + QStringLiteral(": [") + name + ']'));
            QVERIFY2(name == name.trimmed(), qPrintable(where + QStringLiteral(": [") + name + ']'));
            for (const QChar c : name)
                QVERIFY2(c.category() != QChar::Other_PrivateUse, qPrintable(where + QStringLiteral(": ") + name));
        };
        for (const auto& row : pageTable) {
            openPage(course.forms, row.page);
            LiveWindow* w = course.forms.window(row.page);
            forEachControl(w->description().controls, [&](const Control& c, const Control*) {
                if (QWidget* widget = w->control(c.name, c.index))
                    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget))
                        check(a, QString::fromStdString(row.page + " " + c.fullName().text()));
            });
            closePage(course.forms, row.page);
        }
        // The mark between an item's number and its words reads as a space.
        openPage(course.forms, "FrmIF模拟量输入");
        LiveWindow* w = course.forms.window("FrmIF模拟量输入");
        QStringList marked;
        forEachControl(w->description().controls, [&](const Control& c, const Control*) {
            if (QString::fromStdString(c.caption).contains(QChar(0xE775)))
                marked << QAccessible::queryAccessibleInterface(w->control(c.name, c.index))->text(QAccessible::Name);
        });
        QVERIFY(!marked.isEmpty());
        for (const QString& name : marked)
            QVERIFY2(name.size() > 2 && name.at(0).isDigit() && name.at(1) == u' ' && name.at(2) != u' ', qPrintable(name));
    }

    // The captions keep the padding that lines up the menu's columns; the names read as words.
    void menuItemsAreNamedAsWordsWhileTheirCaptionsKeepTheirPadding()
    {
        Course course;
        auto* window = qobject_cast<QMainWindow*>(course.main);
        QVERIFY(window);
        QStringList bad, names;
        int items = 0;
        const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            for (int i = 0; i < a->childCount(); ++i) {
                QAccessibleInterface* c = a->child(i);
                QVERIFY(c && c->isValid());
                if (c->role() == QAccessible::MenuItem) {
                    ++items;
                    const QString name = c->text(QAccessible::Name);
                    names << name;
                    if (name.isEmpty() || name != spokenCaption(name) || name != name.trimmed())
                        bad << QLatin1Char('[') + name + QLatin1Char(']');
                    QCOMPARE(a->indexOfChild(c), i);
                    QCOMPARE(c->parent()->object(), a->object());
                }
                walk(c);
            }
        };
        walk(QAccessible::queryAccessibleInterface(window->menuBar()));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(u' ')));
        QVERIFY2(items >= 48, qPrintable(QString::number(items))); // the menu tree's 48, and any the toolkit adds
        QVERIFY2(names.contains(u"功能选择 〔00 - 0F〕"_qs), qPrintable(names.join(u'|')));
        QVERIFY2(names.contains(u"速度和转矩控制 (50 - 5F)"_qs), qPrintable(names.join(u'|')));
        // The caption as drawn is untouched.
        auto* item = window->findChild<QAction*>(u"PR02"_qs);
        QVERIFY(item);
        const auto* submenu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        QVERIFY(submenu);
        QCOMPARE(submenu->menuAction()->text(), u"功能选择      〔00 - 0F〕"_qs);
        // Chosen through the accessibility tree, an item opens its page as a click does.
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(item);
        QVERIFY(named && named->actionInterface());
        named->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
        QVERIFY(course.forms.isLoaded("frmPR02"));
        QVERIFY(named->state().disabled);
    }

    void theHelpTextIsNamedByItsHeading()
    {
        QWidget* help = showHelpWindow();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help);
        bool named = false;
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->text(QAccessible::Name).startsWith(u"泓曜伺服讲座 使用帮助"_qs))
                named = true;
        QVERIFY(named);
        help->close();
    }

    // Opened from the menu by keyboard, the page's close button shows the focus mark once the
    // menu has closed.
    void theFocusMarkShowsOnAPageOpenedFromTheMenuByKeyboard()
    {
        Course course;
        QVERIFY(QTest::qWaitForWindowActive(course.main));
        const PageEntry* row = findPage("frmPR02");
        QAction* item = course.main->findChild<QAction*>(QString::fromStdString(row->item));
        QVERIFY(item);
        QMenu* menu = nullptr;
        for (QObject* o : item->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o))
                menu = m;
        QVERIFY(menu);
        menu->popup(course.main->mapToGlobal(QPoint(100, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        settle();
        QVERIFY(QTest::qWaitForWindowActive(course.main));
        settle();
        QWidget* button = course.forms.window("frmPR02")->control("Command1");
        QVERIFY(button->hasFocus());
        const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb highlight = button->palette().color(QPalette::Active, QPalette::Highlight).rgb() | 0xff000000;
        int ring = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                ring += (picture.pixel(x, y) | 0xff000000) == highlight;
        QVERIFY2(ring > 0, "no focus mark on the close button");
    }
};

QTEST_MAIN(FocusAnnouncementsTest)
#include "test_focus_announcements.moc"
