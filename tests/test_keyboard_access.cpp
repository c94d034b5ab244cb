// The course without a mouse: the keys that leave the title screen, F10 for the menu, and focus
// marks that show while the keyboard is in use.
#include "model/control_widgets.h"
#include "support/course_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace sc;

namespace {

// Pixels of a widget's picture in the colour the focus ring and the menu highlight use.
int highlightPixels(QWidget* w, QRect area = {})
{
    const QImage image = w->grab(area.isNull() ? w->rect() : area).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = w->palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xff000000) == (highlight | 0xff000000);
    return n;
}

// The title screen stands still: the keys, not its animation, are under test.
const sc::test::Course::Options still{.handDrivenClock = true};

} // namespace

class KeyboardAccessTest : public QObject {
    Q_OBJECT
private slots:
    void splashKeysLeaveLikeAClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("another key") << int(Qt::Key_A) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
    }
    void splashKeysLeaveLikeAClick()
    {
        QFETCH(int, key);
        QFETCH(bool, leaves);
        sc::test::Course c({.handDrivenClock = true, .stayOnTitleScreen = true});
        QWidget* splash = c.forms.window("show1")->frame();
        QVERIFY(splash->isVisible());
        QTest::keyClick(splash, Qt::Key(key));
        QCOMPARE(c.forms.isLoaded("show1"), !leaves);
        QCOMPARE(c.forms.isLoaded("MDIForm1"), leaves);
        if (leaves)
            QVERIFY(c.forms.mainWindow()->isVisible());
    }

    void f10OpensTheFirstMenu()
    {
        sc::test::Course c(still);
        QMainWindow* main = c.mainFrame();
        QMenuBar* bar = main->menuBar();
        QTest::keyClick(main, Qt::Key_F10);
        QAction* first = bar->actions().at(1); // 退出 is an item, 概述 the first menu
        QCOMPARE(first->text(), u"概述"_qs);
        QCOMPARE(bar->activeAction(), first);
        QTRY_VERIFY(first->menu()->isVisible());
    }

    // Escape closes the menu and leaves the bar with the keyboard focus on its item, as Alt does.
    void menuBarWithKeyboardFocusShowsIt()
    {
        sc::test::Course c(still);
        QMainWindow* main = c.mainFrame();
        QMenuBar* bar = main->menuBar();
        QApplication::setActiveWindow(main);
        QAction* first = bar->actions().at(1);
        const QRect item = bar->actionGeometry(first);
        QCOMPARE(highlightPixels(bar, item), 0);
        QTest::keyClick(main, Qt::Key_F10);
        QTRY_VERIFY(first->menu()->isVisible());
        QTest::keyClick(first->menu(), Qt::Key_Escape);
        QTRY_VERIFY(!first->menu()->isVisible());
        QVERIFY(bar->hasFocus());
        QCOMPARE(bar->activeAction(), first);
        QVERIFY(highlightPixels(bar, item) > item.width());
    }

    // The course a test starts is the learner's: its own zoom and help keys answer on the main
    // window and on a page, not only the keys a test wires up itself.
    void theCourseKeysAnswerInTheStartedCourse_data()
    {
        QTest::addColumn<bool>("onPage");
        QTest::newRow("main window") << false;
        QTest::newRow("page") << true;
    }
    void theCourseKeysAnswerInTheStartedCourse()
    {
        QFETCH(bool, onPage);
        sc::test::Course c(still);
        QWidget* target = c.mainFrame();
        if (onPage) {
            c.choose("PR02");
            target = c.forms.window("frmPR02")->control("Command1");
            QVERIFY(target);
        }
        const double before = c.forms.pageZoom().factor;
        QTest::keyClick(target, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY2(c.forms.pageZoom().factor > before, "Ctrl+= did not zoom in");
        QTest::keyClick(target, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(c.forms.pageZoom().factor, before);
        QTest::keyClick(target, Qt::Key_F1);
        QWidget* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"helpWindow"_qs)
                help = w;
        QVERIFY2(help && help->isVisible(), "F1 did not open the help window");
        help->close();
    }

    // The ring shows from a key press until the next mouse press, on the close button and on a
    // check box alike; the faint dotted frame alone stays as it was.
    void focusRingOnlyWhileTheKeyboardIsUsed_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::newRow("close button") << u"frmPR02"_qs << u"Command1"_qs << -1;
        QTest::newRow("check box") << u"Frm控制方式"_qs << u"Check1"_qs << 1;
    }
    void focusRingOnlyWhileTheKeyboardIsUsed()
    {
        QFETCH(QString, page);
        QFETCH(QString, control);
        QFETCH(int, index);
        sc::test::Course c(still);
        QMainWindow* main = c.mainFrame();
        QApplication::setActiveWindow(main);
        LiveWindow* w = c.forms.show(page.toStdString());
        QWidget* focused = w->control(control.toStdString(), index);
        focused->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(focused->hasFocus());

        QTest::mouseClick(w->client(), Qt::LeftButton, {}, QPoint(2, w->client()->height() - 2));
        const int withMouse = highlightPixels(focused);
        QTest::keyClick(focused, Qt::Key_Shift);
        const int withKeys = highlightPixels(focused);
        QTest::mouseClick(w->client(), Qt::LeftButton, {}, QPoint(2, w->client()->height() - 2));
        QVERIFY(focused->hasFocus());
        QCOMPARE(withMouse, 0);
        QVERIFY2(withKeys > 2 * focused->height(), qPrintable(QString::number(withKeys)));
        QCOMPARE(highlightPixels(focused), 0);
    }
};

QTEST_MAIN(KeyboardAccessTest)
#include "test_keyboard_access.moc"
