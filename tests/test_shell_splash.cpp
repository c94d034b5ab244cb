// The title screen: its animation timeline on a hand-driven clock, and what each click does.
#include "shell/course.h"
#include "shell/main_window.h"
#include "shell/splash_screen.h"
#include "support/test_support.h"

#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

using namespace sc;
using sc::test::ManualClock;

namespace {

struct Splash {
    Splash()
    {
        forms.setTickerFactory(clock.factory());
        bindCourse(forms);
        forms.onUnloaded = [this](const std::string& w) {
            unloaded.push_back(w);
            mainLoadedWhenSplashWent = w == "show1" ? forms.isLoaded("MDIForm1") : mainLoadedWhenSplashWent;
        };
        window = forms.show("show1");
    }
    // Gives every animation frame a picture of its own, so the display tells which one it shows.
    void markFrames()
    {
        for (int n = 0; n < 8; ++n) {
            QImage mark(4, 4, QImage::Format_RGB32);
            mark.fill(QColor(n * 30, 255 - n * 30, 7));
            window->setPicture("Image2", n, mark);
        }
    }
    int shownFrame() const
    {
        for (int n = 0; n < 8; ++n)
            if (window->picture("Imgmain") == window->picture("Image2", n))
                return n;
        return -1;
    }
    // A click that the window system delivers: it lands on whatever lies in front at that point
    // (of the title picture's own coordinates, which the screen shows scaled and centred).
    void clickAt(QPoint p, bool twice = false)
    {
        p = window->client()->mapTo(window->frame(), p);
        QWindow* handle = forms.window("show1")->frame()->windowHandle();
        if (twice)
            QTest::mouseDClick(handle, Qt::LeftButton, {}, p);
        else
            QTest::mouseClick(handle, Qt::LeftButton, {}, p);
    }
    QPoint centreOf(const char* control, int index = -1) const
    {
        QWidget* w = window->control(control, index);
        return w->mapTo(window->client(), w->rect().center());
    }

    ManualClock clock; // outlives the tickers the runtime makes from it
    Forms forms{{mainWindow(), splashScreen()}};
    LiveWindow* window = nullptr;
    std::vector<std::string> unloaded;
    bool mainLoadedWhenSplashWent = false;
};

} // namespace

class ShellSplashTest : public QObject {
    Q_OBJECT
private slots:
    void opensAsTheOnlyWindowWithoutTitleBar()
    {
        Splash s;
        QWidget* frame = s.window->frame();
        QVERIFY(frame->isVisible());
        QVERIFY(frame->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!s.forms.isLoaded("MDIForm1"));
        // The display starts with the same picture as animation frame 0; the frames stay hidden.
        QCOMPARE(s.window->picture("Imgmain"), s.window->picture("Image2", 0));
        for (int n = 0; n < 8; ++n)
            QVERIFY(!s.window->visible("Image2", n));
    }

    void formLoadSetsTheOuterWidth()
    {
        ManualClock clock;
        Forms forms({splashScreen()});
        forms.setTickerFactory(clock.factory());
        LiveWindow* w = forms.load("show1"); // built, not yet shown maximized
        const int dpi = w->frame()->logicalDpiX();
        QCOMPARE(w->frame()->width(), int(std::lround(12000.0 * dpi / 1440)));
    }

    void animationTimeline()
    {
        Splash s;
        s.markFrames();
        const QImage start = s.window->picture("Imgmain");
        // (time since load in ms, frame shown; -1: the display's own start picture)
        const std::vector<std::pair<int, int>> timeline = {
            {0, -1},   {699, -1}, {700, 0},  {1399, 0}, {1400, 1}, {2100, 2}, {2800, 3}, {3500, 4},
            {4200, 5}, {4900, 6}, {5600, 7}, {6299, 7}, {6300, 0}, {7000, 1}, {11900, 0}, {12600, 1},
        };
        for (const auto& [t, frame] : timeline) {
            s.clock.advance(int(t - s.clock.now));
            const QByteArray at = "t = " + QByteArray::number(t);
            if (frame < 0)
                QVERIFY2(s.window->picture("Imgmain") == start, at);
            else
                QVERIFY2(s.shownFrame() == frame, at + ", shown " + QByteArray::number(s.shownFrame()));
        }
    }

    // Without a click the loop runs on and on, always 0 to 7 in order.
    void animationWrapsForever()
    {
        Splash s;
        s.markFrames();
        for (int tick = 0; tick < 8 * 500; ++tick) {
            s.clock.advance(700);
            QVERIFY2(s.shownFrame() == tick % 8, QByteArray::number(tick));
        }
    }

    // The frame counter belongs to the window: a window loaded again starts again from frame 0.
    void frameCounterLivesAndDiesWithTheWindow()
    {
        Splash s;
        s.clock.advance(2800); // frame 3 shown, frame 4 next
        s.forms.unload("show1");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.window = s.forms.show("show1");
        s.markFrames();
        s.clock.advance(700);
        QCOMPARE(s.shownFrame(), 0);
        s.clock.advance(700);
        QCOMPARE(s.shownFrame(), 1);
    }

    void clickOnThePictureOpensTheMainWindow_data()
    {
        QTest::addColumn<QByteArray>("place");   // a control whose place is clicked, or "corner"
        QTest::addColumn<QByteArray>("catcher"); // the control in front there, which gets the click
        QTest::addColumn<bool>("twice");
        QTest::newRow("title picture") << QByteArray("corner") << QByteArray("Image1") << false;
        QTest::newRow("animation display") << QByteArray("Imgmain") << QByteArray("Imgmain") << false;
        QTest::newRow("double click on the title picture") << QByteArray("corner") << QByteArray("Image1") << true;
        // Hidden frames do not catch the click: the title picture behind them does.
        for (int n = 0; n < 8; ++n)
            QTest::addRow("where Image2(%d) stands", n) << "Image2(" + QByteArray::number(n) + ")" << QByteArray("Image1") << false;
    }
    void clickOnThePictureOpensTheMainWindow()
    {
        QFETCH(QByteArray, place);
        QFETCH(QByteArray, catcher);
        QFETCH(bool, twice);
        Splash s;
        const QPoint at = place == "corner"          ? QPoint(30, 30)
                          : place.startsWith("Image2(") ? s.centreOf("Image2", place.mid(7, 1).toInt())
                                                        : s.centreOf(place.constData());
        QCOMPARE(s.window->client()->childAt(at), s.window->control(catcher.constData()));
        QSignalSpy ended(&s.forms, &Forms::programEnded);

        s.clickAt(at, twice);

        QVERIFY(!s.forms.isLoaded("show1"));
        QVERIFY(!s.mainLoadedWhenSplashWent); // the splash screen goes first, then the main window comes
        LiveWindow* main = s.forms.window("MDIForm1");
        QVERIFY(main);
        QVERIFY(main->frame()->isVisible());
        QVERIFY(main->frame()->isMaximized());
        s.clock.advance(10 * 700); // the timer went with the window
        QTest::qWait(20);
        QCOMPARE(ended.count(), 0);
        QVERIFY(s.forms.isLoaded("MDIForm1"));
    }

    // Beside the title picture (a screen wider than 4:3, where the picture fills the height,
    // centred) a click ends the program at once: no window is unloaded and the main window never
    // appears.
    void clickOnTheSurfaceOutsideThePictureEndsTheProgram_data()
    {
        QTest::addColumn<bool>("twice");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }
    void clickOnTheSurfaceOutsideThePictureEndsTheProgram()
    {
        QFETCH(bool, twice);
        Splash s;
        QWidget* frame = s.window->frame();
        frame->showNormal();
        frame->setGeometry(0, 0, 1200, 600);
        QWidget* picture = s.window->control("Picture1");
        QCOMPARE(QRect(picture->mapTo(frame, QPoint(0, 0)), picture->size()), QRect(200, 0, 800, 600));
        QSignalSpy ended(&s.forms, &Forms::programEnded);

        s.clickAt({-100, 300}, twice); // 100 pixels from the window's left edge

        QCOMPARE(ended.count(), 1);
        QVERIFY(s.forms.ended());
        QVERIFY(s.unloaded.empty());
        QVERIFY(!s.forms.isLoaded("MDIForm1"));
        QVERIFY(!frame->isVisible());
    }

    void doubleClickOnTheSurfaceAloneEndsTheProgram()
    {
        Splash s;
        QVERIFY(s.forms.deliver("show1", "Form_DblClick"));
        QVERIFY(s.forms.ended());
        QVERIFY(s.unloaded.empty());
    }
};

QTEST_MAIN(ShellSplashTest)
#include "test_shell_splash.moc"
