// The main window's placement kept between runs, and every way the settings file can be wrong:
// the course still starts maximized on screen, or at least on the screen and no larger than it.
#include "shell/command_line.h"
#include "shell/zoom_keys.h"
#include "support/course_fixture.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <limits>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString key = QStringLiteral("MainWindow/geometry");

// One run of the course as far as the main window, left by 退出, which unloads it. Its settings
// are in `file`, or where the program keeps them.
std::unique_ptr<sc::test::Course> run(const QString& file = QString())
{
    auto course = std::make_unique<sc::test::Course>(sc::test::Course::Options{.settingsFile = file});
    QCoreApplication::processEvents();
    return course;
}

QByteArray geometryOf(QRect r, bool maximized = false)
{
    QWidget w;
    w.setGeometry(r);
    if (maximized)
        w.setWindowState(Qt::WindowMaximized);
    return w.saveGeometry();
}

// A saved geometry whose three rectangles (the frame's, the normal one and the window's) have
// these corners (left, top, right, bottom), where the toolkit's format 3.x stores them.
QByteArray withCorners(int x1, int y1, int x2, int y2)
{
    QByteArray saved = geometryOf(QRect(100, 100, 400, 300));
    Q_ASSERT(saved.size() == 66);
    QByteArray corners;
    QDataStream(&corners, QIODevice::WriteOnly) << qint32(x1) << qint32(y1) << qint32(x2) << qint32(y2);
    for (const int at : {8, 24, 50})
        saved.replace(at, corners.size(), corners);
    return saved;
}

// Wholly on the screen's available area, or filling it.
bool onScreen(const QWidget* w)
{
    return w->isMaximized() || QGuiApplication::primaryScreen()->availableGeometry().contains(w->frameGeometry());
}

QString placementOf(const QWidget* w)
{
    const QRect g = w->frameGeometry();
    return QStringLiteral("%1,%2 %3x%4%5").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).arg(w->isMaximized() ? " maximized" : "");
}

// What the program writes to standard error meanwhile, caught in a file.
class CaughtStandardError {
public:
    Q_DISABLE_COPY_MOVE(CaughtStandardError)
    CaughtStandardError()
    {
        std::fflush(stderr);
        m_saved = ::dup(2);
        const int fd = ::open(QFile::encodeName(m_dir.filePath(QStringLiteral("stderr"))).constData(), O_WRONLY | O_CREAT, 0600);
        ::dup2(fd, 2);
        ::close(fd);
    }
    ~CaughtStandardError() { release(); }
    QStringList lines()
    {
        release();
        QFile f(m_dir.filePath(QStringLiteral("stderr")));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void release()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, 2);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryDir m_dir;
    int m_saved = -1;
};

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
            const auto first = run();
            QVERIFY(first->mainFrame()->isMaximized()); // nothing saved yet: as the course always starts
            first->mainFrame()->showNormal();
            first->mainFrame()->setGeometry(placed);
            first->exit();
        }
        const QString file = m_home.filePath(QStringLiteral("servo-course/servo-course.conf"));
        QVERIFY(QFile::exists(file));
        QCOMPARE(QSettings(file, QSettings::IniFormat).allKeys(), QStringList{key});
        const auto second = run();
        QVERIFY(!second->mainFrame()->isMaximized());
        QCOMPARE(second->mainFrame()->geometry(), placed);
        second->mainFrame()->showMaximized();
        second->exit();
        const auto third = run();
        QVERIFY(third->mainFrame()->isMaximized());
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
        // Kept on a larger screen (the offscreen screen is 800 x 800): moved on, then shrunk.
        QTest::newRow("bottom right of a larger screen") << settingsWith(geometryOf(QRect(760, 760, 640, 480))) << false;
        QTest::newRow("a larger screen's lower half") << settingsWith(geometryOf(QRect(100, 700, 1500, 400))) << false;
        QTest::newRow("wider and lower than the screen") << settingsWith(geometryOf(QRect(300, 300, 1200, 900))) << false;
        QTest::newRow("the last pixel row") << settingsWith(geometryOf(QRect(0, 799, 500, 400))) << false;
        QTest::newRow("smaller than the window can be") << settingsWith(geometryOf(QRect(790, 790, 10, 10))) << false;
        // Corners no window can have, written into a saved geometry by hand: no arithmetic on
        // them may overflow (the sanitizer build checks).
        constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        QTest::newRow("corners at the ends of int") << settingsWith(withCorners(lo, lo, hi, hi)) << false;
        QTest::newRow("corners inverted at the ends") << settingsWith(withCorners(hi, hi, lo, lo)) << false;
        QTest::newRow("near the largest int") << settingsWith(withCorners(hi - 100, hi - 100, hi, hi)) << false;
        QTest::newRow("on screen, reaching the largest int") << settingsWith(withCorners(10, 10, hi, hi)) << false;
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
        const auto course = run(file);
        QVERIFY(course->mainFrame()->isVisible());
        QVERIFY2(onScreen(course->mainFrame()), qPrintable(placementOf(course->mainFrame())));
        course->exit();
        QCOMPARE(course->forms.isLoaded("MDIForm1"), false);
    }

    // A disk with room for the settings' lock file but not for the new file: the placement and a
    // zoom step are not saved, the old file keeps its content, and the course says so once.
    void fullDiskKeepsTheSettings()
    {
        if (::geteuid() != 0)
            QSKIP("needs a small file system of its own: mounting a tmpfs takes root (run as root, as the e2e tests can)");
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=64k", "tmpfs", disk}) != 0)
            QSKIP("this machine does not let even root mount a tmpfs");
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {disk}); });
        const QString file = QDir(disk).filePath(QStringLiteral("servo-course.conf"));
        {
            QSettings old(file, QSettings::IniFormat);
            old.setValue(key, geometryOf(QRect(40, 30, 500, 400)));
            old.setValue(QStringLiteral("zoom/page"), QStringLiteral("150"));
        }
        QByteArray before;
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            before = f.readAll();
        }
        QVERIFY(before.contains("150"));
        {
            QFile filler(QDir(disk).filePath(QStringLiteral("filler")));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            filler.close();
            QVERIFY(filler.resize(filler.size() - 4096)); // one page: the lock file's
        }

        CaughtStandardError err;
        {
            const auto course = run(file);
            QCOMPARE(course->mainFrame()->geometry(), QRect(40, 30, 500, 400));
            course->zoomKeys.zoomIn();
            course->zoomKeys.zoomIn();
            course->mainFrame()->setGeometry(QRect(60, 50, 520, 410));
            course->exit();
        }
        const QStringList said = err.lines();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().startsWith(QStringLiteral("servo-course: cannot save the settings in %1").arg(file)), qPrintable(said.first()));
        QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("servo-course.conf")}));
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
