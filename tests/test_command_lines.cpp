// Both programs as a user runs them: what --help, --version and wrong command lines answer, what
// happens without a usable display, and that no failed write is reported as success.
#include "shell/course.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString course = QStringLiteral(SERVO_COURSE_BINARY);
const QString tool = QStringLiteral(SERVO_COURSE_TOOL_BINARY);

struct Run {
    int status = -1;
    bool crashed = true;
    QByteArray out, err;
    QStringList errLines() const { return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// env: NAME=VALUE to set, NAME alone to remove. stdoutTo: a file that takes standard output.
Run run(const QString& program, const QStringList& args, const QStringList& env = {}, const QString& stdoutTo = {})
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    for (const auto& item : env) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            e.remove(item);
        else
            e.insert(item.left(eq), item.mid(eq + 1));
    }
    QProcess p;
    p.setProcessEnvironment(e);
    if (!stdoutTo.isEmpty())
        p.setStandardOutputFile(stdoutTo);
    p.start(program, args);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

const QStringList noDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};

} // namespace

class CommandLines : public QObject {
    Q_OBJECT
private slots:
    // Answers that end the program at once, as a table: what is asked, the exit status, and what
    // stdout and stderr hold (stderr: exactly that one line, or nothing).
    void answers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutStarts");
        QTest::addColumn<QString>("stderrLine");
        const QString c = course, t = tool;
        // Without a display, so that anything that tried to open a window would fail instead.
        QTest::newRow("course --help") << c << QStringList{"--help"} << 0 << "Usage: servo-course [options]\n" << "";
        QTest::newRow("course -h") << c << QStringList{"-h"} << 0 << "Usage: servo-course [options]\n" << "";
        QTest::newRow("course --version") << c << QStringList{"--version"} << 0 << "servo-course " SERVO_COURSE_VERSION "\n" << "";
        QTest::newRow("course -v") << c << QStringList{"-v"} << 0 << "servo-course " SERVO_COURSE_VERSION "\n" << "";
        QTest::newRow("course unknown option") << c << QStringList{"--bogus"} << 2 << ""
                                               << "servo-course: unknown option '--bogus' (see servo-course --help)";
        QTest::newRow("course unknown short option") << c << QStringList{"-x"} << 2 << ""
                                                     << "servo-course: unknown option '-x' (see servo-course --help)";
        QTest::newRow("course argument") << c << QStringList{"frmPR02"} << 2 << ""
                                         << "servo-course: unexpected argument 'frmPR02' (see servo-course --help)";
        QTest::newRow("course option without its value") << c << QStringList{"-platform"} << 2 << ""
                                                         << "servo-course: missing value after '-platform' (see servo-course --help)";
        QTest::newRow("tool --help") << t << QStringList{"--help"} << 0 << "Usage: servo-course-tool [options] command" << "";
        QTest::newRow("tool -h") << t << QStringList{"-h"} << 0 << "Usage: servo-course-tool [options] command" << "";
        QTest::newRow("tool --version") << t << QStringList{"--version"} << 0 << "servo-course-tool " SERVO_COURSE_VERSION "\n" << "";
        QTest::newRow("tool no command") << t << QStringList{} << 2 << ""
                                         << "servo-course-tool: no command given (see servo-course-tool --help)";
        QTest::newRow("tool unknown command") << t << QStringList{"paint"} << 2 << ""
                                              << "servo-course-tool: unknown command 'paint' (see servo-course-tool --help)";
        QTest::newRow("tool unknown option") << t << QStringList{"dump", "--bogus"} << 2 << ""
                                             << "servo-course-tool: unknown option '--bogus' (see servo-course-tool --help)";
        QTest::newRow("tool render option elsewhere") << t << QStringList{"dump", "--size", "800x600"} << 2 << ""
            << "servo-course-tool: --size, --zoom, --scale, --click and --all are options of render, not of dump (see servo-course-tool --help)";
        QTest::newRow("tool zoom elsewhere") << t << QStringList{"pictures", "d", "--zoom", "200"} << 2 << ""
            << "servo-course-tool: --size, --zoom, --scale, --click and --all are options of render, not of pictures (see servo-course-tool --help)";
        QTest::newRow("tool missing argument") << t << QStringList{"render", "frmPR02"} << 2 << ""
            << "servo-course-tool: render takes two arguments, PAGE and OUT.png (see servo-course-tool --help)";
        QTest::newRow("tool size unreadable") << t << QStringList{"render", "frmPR02", "x.png", "--size", "big"} << 2 << ""
            << "servo-course-tool: --size wants WIDTHxHEIGHT, such as 1024x768, not 'big' (see servo-course-tool --help)";
        QTest::newRow("tool size huge") << t << QStringList{"render", "frmPR02", "x.png", "--size", "20000x20000"} << 2 << ""
            << "servo-course-tool: --size 20000x20000 is outside 1x1 to 4096x4096 (see servo-course-tool --help)";
        QTest::newRow("tool size beyond int") << t << QStringList{"render", "--all", "d", "--size", "100000x999999999"} << 2 << ""
            << "servo-course-tool: --size 100000x999999999 is outside 1x1 to 4096x4096 (see servo-course-tool --help)";
        QTest::newRow("tool size zero") << t << QStringList{"render", "frmPR02", "x.png", "--size", "0x600"} << 2 << ""
            << "servo-course-tool: --size 0x600 is outside 1x1 to 4096x4096 (see servo-course-tool --help)";
        QTest::newRow("tool zoom below the smallest") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", "24"} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not '24' (see servo-course-tool --help)";
        QTest::newRow("tool zoom above the largest") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", "801"} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not '801' (see servo-course-tool --help)";
        QTest::newRow("tool zoom a fraction") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", "150.5"} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not '150.5' (see servo-course-tool --help)";
        QTest::newRow("tool zoom words") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", "big"} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not 'big' (see servo-course-tool --help)";
        QTest::newRow("tool zoom empty") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", ""} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not '' (see servo-course-tool --help)";
        QTest::newRow("tool scale below the smallest") << t << QStringList{"render", "--all", "d", "--scale", "0.49"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not '0.49' (see servo-course-tool --help)";
        QTest::newRow("tool scale above the largest") << t << QStringList{"render", "--all", "d", "--scale", "4.01"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not '4.01' (see servo-course-tool --help)";
        QTest::newRow("tool scale not a number") << t << QStringList{"render", "--all", "d", "--scale", "nan"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'nan' (see servo-course-tool --help)";
        QTest::newRow("tool scale infinite") << t << QStringList{"render", "--all", "d", "--scale", "inf"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'inf' (see servo-course-tool --help)";
        QTest::newRow("tool scale words") << t << QStringList{"render", "--all", "d", "--scale", "large"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'large' (see servo-course-tool --help)";
        QTest::newRow("tool unknown window") << t << QStringList{"render", "frmPR99", "x.png"} << 1 << ""
                                             << "servo-course-tool: no window named frmPR99";
    }

    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, stdoutStarts);
        QFETCH(QString, stderrLine);
        QTemporaryDir dir; // nothing may be written where the tool is started
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const Run r = run(program, args, noDisplay);
        QDir::setCurrent(cwd);
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, status);
        if (stdoutStarts.isEmpty())
            QCOMPARE(r.out, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(r.out).startsWith(stdoutStarts), r.out.constData());
        QCOMPARE(r.errLines(), stderrLine.isEmpty() ? QStringList{} : QStringList{stderrLine});
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    // Without a display the course says so in one line and ends with status 1: no abort, no core.
    void withoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("line");
        QTest::newRow("no DISPLAY") << QStringList{} << noDisplay << "servo-course: cannot open the display: DISPLAY is not set";
        QTest::newRow("nobody at DISPLAY") << QStringList{} << QStringList{"DISPLAY=:239", "WAYLAND_DISPLAY"}
                                           << "servo-course: cannot open the display: \":239\": no X server answers there";
        QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << QStringList{}
                                         << "servo-course: cannot open the display: there is no platform \"bogus\" (available: ";
        QTest::newRow("QT_QPA_PLATFORM=bogus") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"}
                                               << "servo-course: cannot open the display: there is no platform \"bogus\" (available: ";
    }

    void withoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(QString, line);
        const Run r = run(course, args, env);
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.errLines().first().startsWith(line), r.err.constData());
    }

    // An X socket that takes the connection and never answers: the course gives up in seconds.
    void silentDisplay()
    {
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        int n = 240;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            ++n;
        QLocalServer silent;
        silent.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(silent.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)));
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.remove(QStringLiteral("QT_QPA_PLATFORM"));
        e.remove(QStringLiteral("WAYLAND_DISPLAY"));
        e.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(n));
        QProcess p;
        p.setProcessEnvironment(e);
        p.start(course, {});
        // The connection is accepted (and kept) while the course waits for an answer.
        QVERIFY(silent.waitForNewConnection(10000));
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
        QCOMPARE(err, QStringLiteral("servo-course: cannot open the display: \":%1\" does not answer (waited 8 s)").arg(n));
    }

    // Standard output that cannot take the text: the program fails and says so.
    void fullStandardOutput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("tool dump") << tool << QStringList{"dump"};
        QTest::newRow("tool list") << tool << QStringList{"list"};
        QTest::newRow("tool --help") << tool << QStringList{"--help"};
        QTest::newRow("course --help") << course << QStringList{"--help"};
        QTest::newRow("course --version") << course << QStringList{"--version"};
    }

    void fullStandardOutput()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        const Run r = run(program, args, noDisplay, QStringLiteral("/dev/full"));
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.errLines().first().contains(QLatin1String("cannot write to standard output")), r.err.constData());
    }

    void closedStandardOutput()
    {
        const Run r = run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" dump >&-"), tool});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("cannot write to standard output"), r.err.constData());
    }

    // Every window once, with its caption, and nothing of the toolkit's platform notes.
    void list()
    {
        const Run r = run(tool, {QStringLiteral("list")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        QStringList expected;
        for (const auto& w : sc::courseWindows())
            expected << QString::fromStdString(w.name + '\t' + w.caption);
        QCOMPARE(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        QVERIFY(expected.contains(QStringLiteral("frmPR02\tPr02")));
    }

    // A render that works says nothing; one the window cannot take is refused and writes nothing.
    void renderSizes()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("pr02.png"));
        Run r = run(tool, {QStringLiteral("render"), QStringLiteral("frmPR02"), out, QStringLiteral("--size"), QStringLiteral("640x480")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray()); // no "This plugin does not support …"
        QCOMPARE(QImage(out).size(), QSize(640, 480));

        const QString tiny = dir.filePath(QStringLiteral("tiny.png"));
        r = run(tool, {QStringLiteral("render"), QStringLiteral("frmPR02"), tiny, QStringLiteral("--size"), QStringLiteral("1x1")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.errLines().value(0).startsWith(QLatin1String("servo-course-tool: MDIForm1 cannot be shown at 1x1: it takes ")),
                 r.err.constData());
        QVERIFY(!QFile::exists(tiny));

        // The bounds of zoom and scale are taken; --size counts the screen's device pixels.
        for (const QStringList& look : {QStringList{"--zoom", "25", "--scale", "0.5"}, QStringList{"--zoom", "800", "--scale", "4"},
                                        QStringList{"--zoom", "fit", "--scale", "1.5"}}) {
            const QString shot = dir.filePath(look.join(QLatin1Char('_')) + QStringLiteral(".png"));
            r = run(tool, QStringList{QStringLiteral("render"), QStringLiteral("frmPR02"), shot, QStringLiteral("--size"), QStringLiteral("1200x900")} + look);
            QVERIFY2(r.status == 0, r.err.constData());
            QCOMPARE(QImage(shot).size(), QSize(1200, 900));
        }
    }

    // A failed write names the whole path, in English whatever the user's language.
    void writeErrorsNameTheWholePath()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("shots")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where a folder is needed
        blocker.close();
        const Run r = run(tool, {QStringLiteral("render"), QStringLiteral("--all"), blocker.fileName()},
                          {QStringLiteral("LANG=zh_CN.UTF-8"), QStringLiteral("LANGUAGE=zh_CN")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines(), QStringList{QStringLiteral("servo-course-tool: cannot create the folder %1").arg(blocker.fileName())});

        const QString inside = dir.filePath(QStringLiteral("shots/pr02.png"));
        const Run single = run(tool, {QStringLiteral("render"), QStringLiteral("frmPR02"), inside});
        QCOMPARE(single.status, 1);
        QVERIFY2(single.errLines().value(0).contains(blocker.fileName()), single.err.constData());

        const Run ui = run(tool, {QStringLiteral("export-ui"), QStringLiteral("frmPR02"), dir.filePath(QStringLiteral("shots/ui"))});
        QCOMPARE(ui.status, 1);
        QCOMPARE(ui.errLines(), QStringList{QStringLiteral("servo-course-tool: cannot create the folder %1/ui").arg(blocker.fileName())});
    }
};

QTEST_GUILESS_MAIN(CommandLines)
#include "test_command_lines.moc"
