// The main window's placement kept between runs, and every way the settings file can be wrong:
// the course still starts maximized on screen, or at least on the screen and no larger than it.
#include "shell/command_line.h"
#include "shell/course.h"
#include "shell/window_placement.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString key = QStringLiteral("MainWindow/geometry");

// One run of the course as far as the main window: shown as the splash screen shows it, then
// left by 退出, which unloads it.
struct CourseRun {
    explicit CourseRun(const QString& file = QString())
    {
        sc::bindCourse(forms);
        sc::rememberMainWindowPlacement(forms, file);
        forms.show("MDIForm1");
        QCoreApplication::processEvents();
    }
    QMainWindow* main() const { return forms.mainWindow(); }
    void exit()
    {
        forms.raise("MDIForm1", "退出_Click");
        QCoreApplication::processEvents();
    }
    sc::Forms forms{sc::courseWindows()};
};

QByteArray geometryOf(QRect r, bool maximized = false)
{
    QWidget w;
    w.setGeometry(r);
    if (maximized)
        w.setWindowState(Qt::WindowMaximized);
    return w.saveGeometry();
}

bool onScreen(const QWidget* w)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect g = w->geometry();
    return screen.contains(g.topLeft()) && g.width() <= screen.width() && g.height() <= screen.height();
}

} // namespace

class WindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The course's own names decide the settings path; the user's real one is never touched.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        char name[] = "servo-course";
        char* argv[] = {name, nullptr};
        QVERIFY(!sc::answerCommandLine(1, argv));
    }

    // Moved and resized, the main window comes back there on the next start; the settings file,
    // in the usual per-user place, holds that and nothing else.
    void remembersThePlacement()
    {
        const QRect placed(40, 30, 500, 400);
        {
            CourseRun first;
            QVERIFY(first.main()->isMaximized()); // nothing saved yet: as the course always starts
            first.main()->showNormal();
            first.main()->setGeometry(placed);
            first.exit();
        }
        const QString file = m_home.filePath(QStringLiteral("servo-course/servo-course.conf"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(QSettings(file, QSettings::IniFormat).allKeys(), QStringList{key});
        CourseRun second;
        QVERIFY(!second.main()->isMaximized());
        QCOMPARE(second.main()->geometry(), placed);
        second.main()->showMaximized();
        second.exit();
        CourseRun third;
        QVERIFY(third.main()->isMaximized());
    }

    // Settings the course cannot use: it starts maximized on screen, and writes its placement
    // back where the file can take it.
    void unusableSettings_data()
    {
        QTest::addColumn<QByteArray>("content"); // of the settings file; empty: no file at all
        QTest::addColumn<bool>("asFolder");      // a folder where the file should be: cannot be read
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("unreadable") << QByteArray() << true;
        QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\x01\x02=\n\x7f", 11) << false;
        QTest::newRow("truncated section") << QByteArray("[MainWindow\ngeometry=@ByteArray(\\x1\\xd9\\xd0") << false;
        QTest::newRow("not a geometry") << QByteArray("[MainWindow]\ngeometry=hello\n") << false;
        QTest::newRow("geometry cut short") << QByteArray("[MainWindow]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb\\0\\x3)\n") << false;
        QTest::newRow("on a screen that is gone") << settingsWith(geometryOf(QRect(5000, 4000, 640, 480))) << false;
        QTest::newRow("far left and above") << settingsWith(geometryOf(QRect(-3000, -2000, 640, 480))) << false;
        QTest::newRow("larger than the screen") << settingsWith(geometryOf(QRect(0, 0, 4000, 3000))) << false;
    }

    void unusableSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, asFolder);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("servo-course.conf"));
        if (asFolder)
            QVERIFY(QDir().mkpath(file));
        else if (!content.isEmpty()) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        CourseRun run(file);
        QVERIFY(run.main()->isVisible());
        const QRect g = run.main()->geometry();
        QVERIFY2(onScreen(run.main()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
        run.exit();
        QCOMPARE(run.forms.isLoaded("MDIForm1"), false);
    }

private:
    static QByteArray settingsWith(const QByteArray& geometry)
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("s.conf"));
        {
            QSettings s(file, QSettings::IniFormat);
            s.setValue(key, geometry);
        }
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QTemporaryDir m_home;
};

QTEST_MAIN(WindowPlacement)
#include "test_window_placement.moc"
