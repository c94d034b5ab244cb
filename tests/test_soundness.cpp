// Faults in a window's description or in a handler are loud and contained: a handler whose
// control or event does not exist fails when it is bound or its window is built, a picture that
// does not decode names itself, and an exception thrown by a handler is reported while the
// course runs on.
#include "model/forms.h"
#include "model/window_builder.h"
#include "pages/course_page.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <stdexcept>
#include <type_traits>
#include <unistd.h>

using namespace sc;

// Owners of widgets and timers: a copy would delete them twice.
static_assert(!std::is_copy_constructible_v<LiveWindowImpl> && !std::is_move_constructible_v<LiveWindowImpl>);
static_assert(!std::is_copy_assignable_v<LiveWindow> && !std::is_move_assignable_v<LiveWindow>);

namespace {

WindowDescription mainForm()
{
    return test::mainWindow({{"Open", "Open", true, false, {}}, {"Group", "Group", true, true, {{"Inner_1", "Inner", true, false, {}}}}});
}

// A close button, a label, an option array in a frame, a picture and a timer.
WindowDescription faultPage(std::string picture = ":/assets/common/close_button.gif")
{
    return Page("Fault", "Fault", "Open", 4680, 3195, rgb(192, 192, 192),
                {
                    CloseButton(3000, 120, 2),
                    Label("Label1", 0, 0, 1500, 600, "text", songti(9, Regular), 3),
                    Frame("Frame1", 0, 900, 2000, 1200, "group", songti(9, Regular), 0,
                          {OptionButton({"Option1", 0}, 120, 240, 1500, 300, "one", songti(9, Regular), 1)}),
                    Image("Image1", 2400, 900, 600, 600, std::move(picture)),
                    Timer("Timer1", 0, 0, 100),
                });
}

// Standard error of this process, captured while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        m_file = std::tmpfile();
        dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        std::fclose(m_file);
    }
    QString text() const
    {
        std::fflush(stderr);
        std::rewind(m_file);
        QByteArray all;
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0;)
            all.append(buffer, qsizetype(n));
        return QString::fromUtf8(all);
    }

private:
    int m_saved = -1;
    std::FILE* m_file = nullptr;
};

// What the call threw, or an empty string.
template <typename F>
QString thrown(F&& call)
{
    try {
        call();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QAbstractButton* closeButton(LiveWindow* page)
{
    return qobject_cast<QAbstractButton*>(page->control("Command1"));
}

} // namespace

class SoundnessTest : public QObject {
    Q_OBJECT
private slots:
    // A name binds when its window has the control (or menu item) and the control raises the event.
    void handlerNamesAreCheckedAsTheyAreBound_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QStringList>("named"); // empty: it binds; else the error names these
        QTest::newRow("button click") << "Fault" << "Command1_Click" << QStringList{};
        QTest::newRow("option of an array, in a frame") << "Fault" << "Option1_Click" << QStringList{};
        QTest::newRow("timer") << "Fault" << "Timer1_Timer" << QStringList{};
        QTest::newRow("picture click") << "Fault" << "Image1_Click" << QStringList{};
        QTest::newRow("window's own") << "Fault" << "Form_DblClick" << QStringList{};
        QTest::newRow("menu item, '_' in its name") << "Main" << "Inner_1_Click" << QStringList{};
        QTest::newRow("misspelt control") << "Fault" << "Comand1_Click" << QStringList{"Fault", "Comand1", "Click"};
        QTest::newRow("misspelt event") << "Fault" << "Command1_Clik" << QStringList{"Fault", "Command1", "Clik"};
        QTest::newRow("a label raises nothing") << "Fault" << "Label1_Click" << QStringList{"Fault", "Label1", "Click"};
        QTest::newRow("a frame raises nothing") << "Fault" << "Frame1_Click" << QStringList{"Fault", "Frame1", "Click"};
        QTest::newRow("a button does not tick") << "Fault" << "Command1_Timer" << QStringList{"Command1", "Timer"};
        QTest::newRow("no such window event") << "Fault" << "Form_Resize" << QStringList{"Fault", "Form", "Resize"};
        QTest::newRow("main window has no surface click") << "Main" << "Form_Click" << QStringList{"Main", "Form", "Click"};
        QTest::newRow("misspelt menu item") << "Main" << "Opne_Click" << QStringList{"Main", "Opne", "Click"};
        QTest::newRow("a submenu is not chosen") << "Main" << "Group_Click" << QStringList{"Main", "Group", "Click"};
        QTest::newRow("no event at all") << "Fault" << "Command1" << QStringList{"Fault", "Command1"};
        QTest::newRow("misspelt window") << "Falt" << "Command1_Click" << QStringList{"Falt", "Command1_Click"};
    }
    void handlerNamesAreCheckedAsTheyAreBound()
    {
        QFETCH(QString, window);
        QFETCH(QString, handler);
        QFETCH(QStringList, named);
        Forms forms({mainForm(), faultPage()});
        const QString error = thrown([&] { forms.bind(window.toStdString(), handler.toStdString(), [](Event&) {}); });
        if (named.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
            return;
        }
        for (const auto& word : named)
            QVERIFY2(error.contains(word), qPrintable(error + " does not name " + word));
    }

    // A handler the description carries itself is checked when its window is built: the window
    // is not built at all, and nothing of it is left behind.
    void misspeltHandlerOfTheDescriptionFailsTheBuild()
    {
        WindowDescription page = faultPage();
        page.handlers["Comand1_Click"] = [](Event&) {};
        Forms forms({mainForm(), page});
        forms.show("Main");
        const QString error = thrown([&] { forms.show("Fault"); });
        QVERIFY2(error.contains("Fault") && error.contains("Comand1") && error.contains("Click"), qPrintable(error));
        QVERIFY(!forms.isLoaded("Fault"));
        QVERIFY(forms.mdiArea()->subWindowList().isEmpty());
    }

    // Missing, garbage and cut-off pictures: the build fails naming the window, the control and
    // the file, for a picture of its own and for a button's.
    void pictureThatDoesNotDecodeFailsTheBuild_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::addColumn<bool>("onButton");
        QTest::newRow("missing, picture") << QByteArray() << false;
        QTest::newRow("garbage, picture") << QByteArray("this is not a picture at all, only words about one") << false;
        QTest::newRow("missing, button") << QByteArray() << true;
        QTest::newRow("garbage, button") << QByteArray("GIF89a but nothing after the signature") << true;
    }
    void pictureThatDoesNotDecodeFailsTheBuild()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, onButton);
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.gif");
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        WindowDescription page = faultPage(onButton ? closeButtonPicture : path.toStdString());
        if (onButton)
            page.controls.front().picture = path.toStdString();
        Forms forms({mainForm(), page});
        forms.show("Main");
        const QString error = thrown([&] { forms.show("Fault"); });
        const QString control = onButton ? "Command1" : "Image1";
        QVERIFY2(error.contains("Fault") && error.contains(control) && error.contains(path), qPrintable(error));
        QVERIFY(!forms.isLoaded("Fault"));
    }

    // A picture whose header reads but whose body is cut off is found when it is first shown,
    // while painting, where nothing may throw: it is reported by name and shows blank.
    void pictureCutOffAfterItsHeaderIsReportedWhenShown()
    {
        QFile whole(QString::fromUtf8(closeButtonPicture));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        const QString path = dir.filePath("cut.gif");
        QFile cut(path);
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(80)); // the screen descriptor and part of the colour table
        cut.close();

        Forms forms({mainForm(), faultPage(path.toStdString())});
        forms.show("Main");
        StderrCapture err;
        LiveWindow* page = forms.show("Fault");
        QVERIFY(page);
        page->control("Image1")->grab();
        QVERIFY2(err.text().contains(path), qPrintable(err.text()));
        QVERIFY(forms.isLoaded("Fault"));
    }

    // A handler that throws, from a click, a tick, Load or Unload: the exception goes no further
    // than the event, it is reported with the window and handler, and the course runs on.
    void exceptionInAHandlerIsReportedAndContained_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("click") << "Command1_Click";
        QTest::newRow("tick") << "Timer1_Timer";
        QTest::newRow("load") << "Form_Load";
        QTest::newRow("unload") << "Form_Unload";
    }
    void exceptionInAHandlerIsReportedAndContained()
    {
        QFETCH(QString, handler);
        test::ManualClock clock;
        Forms forms({mainForm(), faultPage()});
        forms.setTickerFactory(clock.factory());
        int opened = 0;
        forms.bind("Main", "Open_Click", [&](Event& e) {
            ++opened;
            e.forms.show("Fault");
        });
        forms.bind("Fault", handler.toStdString(), [](Event&) { throw std::runtime_error("the handler's own fault"); });
        StderrCapture err;
        LiveWindow* main = forms.show("Main");
        main->frame()->findChild<QAction*>("Open")->trigger(); // Load
        QCOMPARE(opened, 1);
        LiveWindow* page = forms.window("Fault");
        QVERIFY(page);
        clock.advance(100);                                // Timer
        QTest::mouseClick(closeButton(page), Qt::LeftButton); // Click
        forms.unload("Fault");                              // Unload: the window goes all the same
        QVERIFY(!forms.isLoaded("Fault"));
        QVERIFY(forms.isLoaded("Main"));
        QVERIFY2(err.text().contains("Fault: " + handler + " failed: the handler's own fault"), qPrintable(err.text()));

        // And the next event is handled as ever.
        main->frame()->findChild<QAction*>("Open")->trigger();
        QCOMPARE(opened, 2);
        QVERIFY(forms.isLoaded("Fault"));
    }

    // A fault in a window's description found while a menu item opens it: the choice is reported
    // with what failed, and the main window stays, its menu working.
    void pageThatCannotBeBuiltLeavesTheCourseRunning()
    {
        Forms forms({mainForm(), faultPage("/no/such/picture.gif")});
        forms.bind("Main", "Open_Click", [](Event& e) { e.forms.show("Fault"); });
        LiveWindow* main = forms.show("Main");
        StderrCapture err;
        QAction* open = main->frame()->findChild<QAction*>("Open");
        open->trigger();
        QVERIFY(!forms.isLoaded("Fault"));
        QVERIFY(forms.isLoaded("Main"));
        const QString report = err.text();
        QVERIFY2(report.contains("Main: Open_Click failed") && report.contains("/no/such/picture.gif"), qPrintable(report));
        open->trigger(); // again: the same report, no crash, nothing half-built left
        QVERIFY(forms.mdiArea()->subWindowList().isEmpty());
    }

    // Something thrown that is not a std::exception is contained too.
    void anythingThrownIsContained()
    {
        Forms forms({mainForm(), faultPage()});
        forms.bind("Fault", "Command1_Click", [](Event&) { throw 42; });
        forms.show("Main");
        StderrCapture err;
        QVERIFY(forms.deliver("Fault", "Command1_Click") == false); // not loaded: nothing delivered
        forms.show("Fault");
        QVERIFY(forms.deliver("Fault", "Command1_Click"));
        QVERIFY2(err.text().contains("Fault: Command1_Click failed"), qPrintable(err.text()));
    }
};

QTEST_MAIN(SoundnessTest)
#include "test_soundness.moc"
