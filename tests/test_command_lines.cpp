// Both programs as a user runs them: what --help, --version and wrong command lines answer, what
// happens without a usable display, and that no failed write is reported as success.
#include "shell/course.h"
#include "servo_version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The paths of both programs come from build-time macros, and most tests here start one of these
// two binaries as a child process.
const QString course = QStringLiteral(SERVO_COURSE_BINARY);
const QString tool = QStringLiteral(SERVO_COURSE_TOOL_BINARY);

// Result of one child run. The defaults, status -1 and crashed true, are what a run that timed out
// returns, so a hang fails every check that expects a normal exit.
struct Run {
    int status = -1;
    bool crashed = true;
    QByteArray out, err;
    // Splits stderr into its non-empty lines, so a trailing newline does not count as a line and
    // tests can demand exactly one line.
    QStringList errLines() const { return QString::fromUtf8(err).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

// env: NAME=VALUE to set, NAME alone to remove. stdoutTo: a file that takes standard output.
Run run(const QString& program, const QStringList& args, const QStringList& env = {}, const QString& stdoutTo = {})
{
    // Starts from the test's own environment but drops QT_QPA_PLATFORM, so a platform chosen for
    // the test runner does not reach the program under test; only an item in env can set it again.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Leak detection is switched off so that a sanitizer build does not add its report to stderr
    // or change the exit status, both of which the tests compare exactly.
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    // Each item is split at its first '=' only: "A=b=c" sets A to "b=c", while "DISPLAY" with no
    // '=' removes that variable. Items apply in order, so a later item for the same name wins.
    for (const auto& item : env) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        if (eq < 0)
            e.remove(item);
        else
            e.insert(item.left(eq), item.mid(eq + 1));
    }
    QProcess p;
    p.setProcessEnvironment(e);
    // With stdout sent to a file, such as /dev/full, readAllStandardOutput gives nothing for that
    // run.
    if (!stdoutTo.isEmpty())
        p.setStandardOutputFile(stdoutTo);
    p.start(program, args);
    Run r;
    // A run still going after 60 s is killed and returned with the defaults, status -1 and
    // crashed. The second wait reaps the killed child before QProcess is destroyed.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // After a crash the exit code means nothing, so tests check crashed before they compare
    // status.
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.status = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

// Passed as env, these names have no '=' and are therefore removed, which leaves the program no
// X11 or Wayland display to reach.
const QStringList noDisplay{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")};

} // namespace

// Runs both programs as separate processes and checks only what a user sees: the exit status,
// stdout, stderr and the files left behind.
class CommandLines : public QObject {
    Q_OBJECT
private slots:
    // Answers that end the program at once, as a table: what is asked, the exit status, and what
    // stdout and stderr hold (stderr: exactly that one line, or nothing).
    void answers_data()
    {
        // Each row gives the program, its arguments, the expected status, a prefix stdout must
        // start with (empty means stdout must be empty) and the one stderr line (empty means no
        // stderr at all).
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stdoutStarts");
        QTest::addColumn<QString>("stderrLine");
        const QString c = course, t = tool;
        // Without a display, so that anything that tried to open a window would fail instead.
        QTest::newRow("course --help") << c << QStringList{"--help"} << 0 << "Usage: servo-course [options]\n" << "";
        QTest::newRow("course -h") << c << QStringList{"-h"} << 0 << "Usage: servo-course [options]\n" << "";
        // The expected line is joined at compile time from adjacent string literals, so it follows
        // SERVO_COURSE_VERSION without any change to the table.
        QTest::newRow("course --version") << c << QStringList{"--version"} << 0 << "servo-course " SERVO_COURSE_VERSION "\n" << "";
        QTest::newRow("course -v") << c << QStringList{"-v"} << 0 << "servo-course " SERVO_COURSE_VERSION "\n" << "";
        // Usage errors end with status 2, while a well-formed request that cannot be carried out,
        // such as an unknown window below, ends with status 1.
        QTest::newRow("course unknown option") << c << QStringList{"--bogus"} << 2 << ""
                                               << "servo-course: unknown option '--bogus' (see servo-course --help)";
        QTest::newRow("course unknown short option") << c << QStringList{"-x"} << 2 << ""
                                                     << "servo-course: unknown option '-x' (see servo-course --help)";
        QTest::newRow("course argument") << c << QStringList{"frmPR02"} << 2 << ""
                                         << "servo-course: unexpected argument 'frmPR02' (see servo-course --help)";
        // "-platform" takes a value, so given alone it counts as a missing value rather than an
        // unknown option.
        QTest::newRow("course option without its value") << c << QStringList{"-platform"} << 2 << ""
                                                         << "servo-course: missing value after '-platform' (see servo-course --help)";
        // For the tool's help only the start of the first line is compared, without its newline,
        // unlike the course's rows.
        QTest::newRow("tool --help") << t << QStringList{"--help"} << 0 << "Usage: servo-course-tool [options] command" << "";
        QTest::newRow("tool -h") << t << QStringList{"-h"} << 0 << "Usage: servo-course-tool [options] command" << "";
        QTest::newRow("tool --version") << t << QStringList{"--version"} << 0 << "servo-course-tool " SERVO_COURSE_VERSION "\n" << "";
        QTest::newRow("tool no command") << t << QStringList{} << 2 << ""
                                         << "servo-course-tool: no command given (see servo-course-tool --help)";
        QTest::newRow("tool unknown command") << t << QStringList{"paint"} << 2 << ""
                                              << "servo-course-tool: unknown command 'paint' (see servo-course-tool --help)";
        QTest::newRow("tool unknown option") << t << QStringList{"dump", "--bogus"} << 2 << ""
                                             << "servo-course-tool: unknown option '--bogus' (see servo-course-tool --help)";
        // Any render-only option given to another command gets the same message, which names all
        // five options and the command that was used.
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
        // The height does not fit in an int; the row still expects the range message quoting the
        // text as typed, so the value must be refused and not read as some size within range.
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
        // An empty zoom value must be quoted as '', so the empty argument has to reach the check
        // and not be dropped or taken as a missing value.
        QTest::newRow("tool zoom empty") << t << QStringList{"render", "frmPR02", "x.png", "--zoom", ""} << 2 << ""
            << "servo-course-tool: --zoom wants fit or a whole percent from 25 to 800, not '' (see servo-course-tool --help)";
        QTest::newRow("tool scale below the smallest") << t << QStringList{"render", "--all", "d", "--scale", "0.49"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not '0.49' (see servo-course-tool --help)";
        QTest::newRow("tool scale above the largest") << t << QStringList{"render", "--all", "d", "--scale", "4.01"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not '4.01' (see servo-course-tool --help)";
        // "nan" and "inf" can pass as numbers in a floating-point conversion; these two rows
        // demand that they are refused just like words.
        QTest::newRow("tool scale not a number") << t << QStringList{"render", "--all", "d", "--scale", "nan"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'nan' (see servo-course-tool --help)";
        QTest::newRow("tool scale infinite") << t << QStringList{"render", "--all", "d", "--scale", "inf"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'inf' (see servo-course-tool --help)";
        QTest::newRow("tool scale words") << t << QStringList{"render", "--all", "d", "--scale", "large"} << 2 << ""
            << "servo-course-tool: --scale wants a factor from 0.5 to 4, such as 1.5, not 'large' (see servo-course-tool --help)";
        // A well-formed command naming a window that does not exist is a runtime failure with
        // status 1, not a usage error.
        QTest::newRow("tool unknown window") << t << QStringList{"render", "frmPR99", "x.png"} << 1 << ""
                                             << "servo-course-tool: no window named frmPR99";
        // Search prints one line per hit as window, control and text, separated by tabs; only the
        // start of stdout is compared, so more hits may follow these two.
        QTest::newRow("tool search") << t << QStringList{"search", "PR 45"} << 0
                                     << "FrmIF数字量输出\tLabel2(7)\t2\uE775可以利用Pr44、45来选择每转输\nfrmPR45\tCaption\tPr45\n" << "";
        // A search with no hits still succeeds with status 0 and prints nothing at all.
        QTest::newRow("tool search, nothing found") << t << QStringList{"search", "伺服马达"} << 0 << "" << "";
        // With --json an empty result is still a whole JSON document, with an empty results list.
        QTest::newRow("tool search --json, nothing found") << t << QStringList{"search", "--json", "zzz"} << 0
                                                           << "{\n    \"query\": \"zzz\",\n    \"results\": [\n    ]\n}\n" << "";
        QTest::newRow("tool search without a query") << t << QStringList{"search"} << 2 << ""
            << "servo-course-tool: search takes one argument, the QUERY (see servo-course-tool --help)";
        QTest::newRow("tool json elsewhere") << t << QStringList{"list", "--json"} << 2 << ""
            << "servo-course-tool: --json is an option of search, not of list (see servo-course-tool --help)";
    }

    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, stdoutStarts);
        QFETCH(QString, stderrLine);
        // The child starts in an empty temporary folder, and the last check demands that it is
        // still empty, so no answer may create anything in the working directory.
        QTemporaryDir dir; // nothing may be written where the tool is started
        const QString cwd = QDir::currentPath();
        // The child inherits the current directory; it is restored right after the run, before any
        // check, because a failing check returns from the test at once and would leave the test
        // process in a folder that is about to be deleted.
        QDir::setCurrent(dir.path());
        const Run r = run(program, args, noDisplay);
        QDir::setCurrent(cwd);
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, status);
        // An empty expected prefix is handled apart because startsWith("") would always hold; here
        // it means stdout must be empty.
        if (stdoutStarts.isEmpty())
            QCOMPARE(r.out, QByteArray());
        else
            QVERIFY2(QString::fromUtf8(r.out).startsWith(stdoutStarts), r.out.constData());
        // Whole line lists are compared, so any extra warning on stderr fails the row as well.
        QCOMPARE(r.errLines(), stderrLine.isEmpty() ? QStringList{} : QStringList{stderrLine});
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    }

    // Without a display the course says so in one line and ends with status 1: no abort, no core.
    void withoutDisplay_data()
    {
        // Each row gives arguments, environment changes in the form run() takes, and the start of
        // the single stderr line; the platform rows end in an open list of platforms, so only a
        // prefix is compared.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QString>("line");
        QTest::newRow("no DISPLAY") << QStringList{} << noDisplay << "servo-course: cannot open the display: DISPLAY is not set";
        // DISPLAY points at a display number with no server expected behind it, and
        // WAYLAND_DISPLAY is removed so the X connection is the one that fails.
        QTest::newRow("nobody at DISPLAY") << QStringList{} << QStringList{"DISPLAY=:239", "WAYLAND_DISPLAY"}
                                           << "servo-course: cannot open the display: \":239\": no X server answers there";
        QTest::newRow("-platform bogus") << QStringList{"-platform", "bogus"} << QStringList{}
                                         << "servo-course: cannot open the display: there is no platform \"bogus\" (available: ";
        // The environment variable must give the same answer as -platform; run() removes the
        // inherited QT_QPA_PLATFORM first, then this item sets it.
        QTest::newRow("QT_QPA_PLATFORM=bogus") << QStringList{} << QStringList{"QT_QPA_PLATFORM=bogus"}
                                               << "servo-course: cannot open the display: there is no platform \"bogus\" (available: ";
    }

    void withoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        QFETCH(QString, line);
        const Run r = run(course, args, env);
        // Status 1 with exactly one line, and not a crash, whatever way the display is missing.
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.errLines().first().startsWith(line), r.err.constData());
    }

    // An X socket that takes the connection and never answers: the course gives up in seconds.
    void silentDisplay()
    {
        // A client of display n looks for the socket /tmp/.X11-unix/Xn, so the silent server
        // listens there.
        QDir().mkpath(QStringLiteral("/tmp/.X11-unix"));
        // Counts up from 240 past every display that already has a socket or a lock file, so a
        // running server is never taken over.
        int n = 240;
        while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            ++n;
        QLocalServer silent;
        // The socket file is opened to all users so the child's connection is not refused by file
        // permissions.
        silent.setSocketOptions(QLocalServer::WorldAccessOption);
        QVERIFY(silent.listen(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)));
        // The environment is built by hand, not through run(), because the connection must be
        // accepted while the child is running and run() returns only after the child has ended.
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
        // The line names the display and the time waited; with n at 240 it ends in "":240" does
        // not answer (waited 8 s)".
        QCOMPARE(err, QStringLiteral("servo-course: cannot open the display: \":%1\" does not answer (waited 8 s)").arg(n));
    }

    // Standard output that cannot take the text: the program fails and says so.
    void fullStandardOutput_data()
    {
        // Each row is a command that prints to stdout on success, including --help and --version,
        // which also must report a failed write.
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
        // /dev/full can be opened but fails every write for lack of space, so whatever the program
        // prints fails, and the status must be 1 rather than 0.
        const Run r = run(program, args, noDisplay, QStringLiteral("/dev/full"));
        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
        QVERIFY2(r.errLines().first().contains(QLatin1String("cannot write to standard output")), r.err.constData());
    }

    void closedStandardOutput()
    {
        // The shell closes descriptor 1 with >&- and then replaces itself with the tool, given as
        // $0, so the tool starts with no stdout at all; with /dev/full the descriptor is open and
        // only the writes fail.
        const Run r = run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$0\" dump >&-"), tool});
        QCOMPARE(r.status, 1);
        // Here only the message is required, not a single stderr line.
        QVERIFY2(r.err.contains("cannot write to standard output"), r.err.constData());
    }

    // Every window once, with its caption, and nothing of the toolkit's platform notes.
    void list()
    {
        // Runs with the inherited environment, display included; stderr must be empty, so no
        // platform notes from the toolkit may reach it.
        const Run r = run(tool, {QStringLiteral("list")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        QStringList expected;
        // Expected lines come from sc::courseWindows in its order, name and caption joined by a
        // tab, so each window must be printed once and in that order.
        for (const auto& w : sc::courseWindows())
            expected << QString::fromStdString(w.name + '\t' + w.caption);
        QCOMPARE(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        // One known entry is checked so that an empty window list cannot pass the comparison
        // above.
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
        // The PNG must have exactly the size asked for.
        QCOMPARE(QImage(out).size(), QSize(640, 480));

        const QString tiny = dir.filePath(QStringLiteral("tiny.png"));
        // 1x1 lies within the accepted range of --size, so this is no usage error: the tool takes
        // the option, finds the window cannot be shown that small, ends with status 1 and writes
        // no file.
        r = run(tool, {QStringLiteral("render"), QStringLiteral("frmPR02"), tiny, QStringLiteral("--size"), QStringLiteral("1x1")});
        QCOMPARE(r.status, 1);
        // The message names MDIForm1 although frmPR02 was asked for; only its start is compared,
        // since the size the window takes follows it.
        QVERIFY2(r.errLines().value(0).startsWith(QLatin1String("servo-course-tool: MDIForm1 cannot be shown at 1x1: it takes ")),
                 r.err.constData());
        QVERIFY(!QFile::exists(tiny));
        // A window without a title bar takes any size, but not less than a pixel.
        r = run(tool, {QStringLiteral("render"), QStringLiteral("show1"), tiny, QStringLiteral("--size"), QStringLiteral("4096x1"),
                       QStringLiteral("--scale"), QStringLiteral("4")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines(), QStringList{u"servo-course-tool: the size 4096x1 is less than one pixel at scale 4"_qs});
        QVERIFY(!QFile::exists(tiny));

        // The bounds of zoom and scale are taken; --size counts the screen's device pixels.
        for (const QStringList& look : {QStringList{"--zoom", "25", "--scale", "0.5"}, QStringList{"--zoom", "800", "--scale", "4"},
                                        QStringList{"--zoom", "fit", "--scale", "1.5"}}) {
            // The file name is built from the options, such as "--zoom_25_--scale_0.5.png", so
            // each look writes a file of its own.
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
        // A plain file named shots stands where the output folder should be, so creating that
        // folder or anything inside it fails with "Not a directory".
        QFile blocker(dir.filePath(QStringLiteral("shots")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where a folder is needed
        blocker.close();
        // A Chinese locale is set, yet the expected line ends in the English "Not a directory", so
        // the system's error text must not be translated.
        const Run r = run(tool, {QStringLiteral("render"), QStringLiteral("--all"), blocker.fileName()},
                          {QStringLiteral("LANG=zh_CN.UTF-8"), QStringLiteral("LANGUAGE=zh_CN")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines(), QStringList{QStringLiteral("servo-course-tool: cannot create the folder %1: Not a directory").arg(blocker.fileName())});

        const QString inside = dir.filePath(QStringLiteral("shots/pr02.png"));
        // A single render into shots/pr02.png fails for the same reason; only the blocking path is
        // required to appear in the first line.
        const Run single = run(tool, {QStringLiteral("render"), QStringLiteral("frmPR02"), inside});
        QCOMPARE(single.status, 1);
        QVERIFY2(single.errLines().value(0).contains(blocker.fileName()), single.err.constData());

        const Run ui = run(tool, {QStringLiteral("export-ui"), QStringLiteral("frmPR02"), dir.filePath(QStringLiteral("shots/ui"))});
        QCOMPARE(ui.status, 1);
        // export-ui names the whole folder it could not create, shots/ui, not just the file in its
        // way.
        QCOMPARE(ui.errLines(), QStringList{QStringLiteral("servo-course-tool: cannot create the folder %1/ui: Not a directory").arg(blocker.fileName())});
    }

    // Every writing command against every way its output can fail: exit 1 with one English line
    // naming the path, every file that was there before as it was, no temporary file left, and
    // whatever was written whole.
    void failedWrites_data()
    {
        QTest::addColumn<QStringList>("command"); // OUT stands for the output's path
        QTest::addColumn<QString>("failure");
        // Each of the six commands is paired with each of the six failures, giving 36 rows named
        // like "render, full disk".
        const QList<std::pair<const char*, QStringList>> commands{
            {"render", {"render", "frmPR02", "OUT"}},
            {"render --all", {"render", "--all", "OUT", "--size", "640x480"}},
            {"pictures", {"pictures", "OUT"}},
            {"icons", {"icons", "OUT"}},
            {"export-ui", {"export-ui", "frmPR10", "OUT"}},
            {"export-ui --all", {"export-ui", "--all", "OUT"}},
        };
        for (const auto& [name, command] : commands)
            for (const char* failure : {"full disk", "no room for the whole file", "target a folder", "target a device",
                                        "unwritable folder", "empty name"})
                QTest::addRow("%s, %s", name, failure) << command << QString::fromLatin1(failure);
    }

    void failedWrites()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, failure);
        // Root ignores folder permissions, so as root the unwritable folder needs a read-only
        // mount; the two disk cases always need a small tmpfs.
        const bool root = ::geteuid() == 0;
        const bool needsMount = failure == QLatin1String("full disk") || failure == QLatin1String("no room for the whole file")
                                || (root && failure == QLatin1String("unwritable folder"));
        QTemporaryDir place;
        QVERIFY(place.isValid());
        const QString disk = place.filePath(QStringLiteral("disk"));
        QVERIFY(QDir().mkpath(disk));
        Mount mount;
        // Without root no tmpfs can be mounted, and those rows are skipped rather than failed.
        if (needsMount && !mount.tmpfs(disk))
            QSKIP("needs a small file system of its own: mounting a tmpfs takes root (run as root, as the e2e tests can)");

        // What the command writes, from a run where nothing fails.
        const bool singleFile = command.first() == QLatin1String("render") && !command.contains(QLatin1String("--all"));
        // Only render of one window writes a single file, out.png; every other command writes into
        // a folder named out.
        const QString outName = singleFile ? QStringLiteral("out.png") : QStringLiteral("out");
        // The files of a run without failure are the standard: afterwards each file must hold
        // either the old bytes or exactly these bytes.
        const std::map<QString, QByteArray> whole = reference(command, singleFile);
        // An empty reference means the run without failure itself failed; reference() has already
        // printed its stderr.
        QVERIFY(!whole.empty());

        const QString out = QDir(disk).filePath(outName);
        // For a single file every relative name maps to out itself; otherwise names are resolved
        // inside out.
        const auto target = [&](const QString& relative) { return singleFile ? out : QDir(out).filePath(relative); };
        const QByteArray old("old, and to be kept");
        // Gives every file the command would write the same short text first, so a file
        // overwritten only in part can be told from one left as it was.
        const auto writeOld = [&] {
            for (const auto& [relative, bytes] : whole) {
                QVERIFY(QDir().mkpath(QFileInfo(target(relative)).absolutePath()));
                QFile f(target(relative));
                QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
            }
        };
        // The file the failure is set up at: the last in the order of names.
        const QString blocked = target(whole.rbegin()->first);
        // By default the error must name the single output file, or the disk folder for a command
        // that writes a folder; the folder and device cases below name the blocked path itself.
        QString expectedPath = singleFile ? out : disk;
        std::set<QString> extra; // what the test itself puts there besides the old files

        if (failure == QLatin1String("full disk") || failure == QLatin1String("no room for the whole file")) {
            writeOld();
            // The full disk case leaves 0 bytes free; the other leaves 4096, so the first small
            // writes succeed and the failure comes part way through the output.
            QVERIFY(fill(QDir(disk).filePath(QStringLiteral("filler")), failure == QLatin1String("full disk") ? 0 : 4096));
            extra.insert(QStringLiteral("filler"));
        } else if (failure == QLatin1String("target a folder")) {
            // A folder takes the name of the last file, so that file cannot be opened for writing.
            QVERIFY(QDir().mkpath(blocked));
            expectedPath = blocked;
        } else if (failure == QLatin1String("target a device")) {
            QVERIFY(QDir().mkpath(QFileInfo(blocked).absolutePath()));
            // A device node takes root; anyone can make a pipe, which is no regular file either.
            const QByteArray path = QFile::encodeName(blocked);
            // As root a character device is made at the blocked path; without root a FIFO, which
            // is no regular file either. The tool must fail on both.
            QVERIFY(root ? ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 : ::mkfifo(path.constData(), 0666) == 0);
            expectedPath = blocked;
        } else if (failure == QLatin1String("unwritable folder")) {
            writeOld();
            // Root writes into any folder: only a file system mounted read-only refuses it.
            QVERIFY(root ? mount.readOnly() : setFolderPermissions(disk, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }

        const bool emptyName = failure == QLatin1String("empty name");
        QStringList args = command;
        // For the empty name OUT becomes an empty argument, and the error must quote it as "".
        args.replaceInStrings(QStringLiteral("OUT"), emptyName ? QString() : out);
        QTemporaryDir cwd; // an empty name must not write where the tool was started
        const QString before = QDir::currentPath();
        // As in answers, the tool runs in an empty folder that must stay empty, which matters most
        // for the empty name.
        QDir::setCurrent(cwd.path());
        const Run r = run(tool, args, {QStringLiteral("LANG=zh_CN.UTF-8"), QStringLiteral("LANGUAGE=zh_CN")});
        QDir::setCurrent(before);
        // Write permission comes back right after the run, before any check can return early, so
        // that QTemporaryDir can delete the folder.
        if (!root && failure == QLatin1String("unwritable folder"))
            setFolderPermissions(disk, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QVERIFY(!r.crashed);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.errLines().size(), 1);
        const QString line = r.errLines().first();
        QVERIFY2(line.startsWith(QLatin1String("servo-course-tool: cannot ")), qPrintable(line));
        QVERIFY2(line.contains(emptyName ? QStringLiteral("\"\"") : expectedPath), qPrintable(line));
        // Every character of the line must be ASCII; translated system error text under zh_CN
        // would fail this.
        for (const QChar c : line)
            QVERIFY2(c.unicode() < 128, qPrintable(line)); // English, whatever LANG says
        QCOMPARE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});

        // Every file there is one the test made, as it made it, or one the command wrote whole.
        QDirIterator it(disk, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(disk).relativeFilePath(path);
            if (extra.count(relative))
                continue;
            // The device or pipe put in place must still be there and still not be a regular file;
            // its content is not read.
            if (path == blocked && failure.startsWith(QLatin1String("target a device"))) {
                QVERIFY(!QFileInfo(path).isFile());
                continue;
            }
            // For a single file only out itself is known; any other file, such as a temporary one
            // beside it, finds whole.end() and is reported as left behind.
            const auto known = singleFile ? (path == out ? whole.find(whole.begin()->first) : whole.end())
                                          : whole.find(QDir(out).relativeFilePath(path));
            QVERIFY2(known != whole.end(), qPrintable(QStringLiteral("left behind: ") + relative));
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray now = f.readAll();
            // A file may hold the old text untouched or the complete reference bytes; anything
            // else is a write cut off or changed.
            QVERIFY2(now == old || now == known->second, qPrintable(QStringLiteral("cut off or changed: ") + relative));
        }
        // The folder put in the way must not have been removed or replaced by the command.
        if (failure == QLatin1String("target a folder"))
            QVERIFY(QFileInfo(blocked).isDir());
        if (failure == QLatin1String("target a device"))
            QVERIFY(QFileInfo::exists(blocked) && !QFileInfo(blocked).isFile());
    }

private:
    // A tmpfs of its own (taken down again with this object), where a disk can be filled.
    class Mount {
    public:
        // Not copyable, so each mount has exactly one owner and is unmounted only once.
        Q_DISABLE_COPY_MOVE(Mount)
        Mount() = default;
        ~Mount()
        {
            // Only a successful tmpfs() sets m_at, so an object that never mounted runs no umount.
            if (!m_at.isEmpty())
                QProcess::execute(QStringLiteral("umount"), {m_at});
        }
        bool tmpfs(const QString& at)
        {
            // Gives up without root before running mount; size=4m keeps the file system at 4 MiB,
            // so fill() reaches its end quickly.
            if (::geteuid() != 0
                || QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=4m,mode=0755", "tmpfs", at}) != 0)
                return false;
            m_at = at;
            return true;
        }
        bool readOnly() const
        {
            // Remounts the tmpfs at m_at read-only, so it needs tmpfs() to have succeeded first.
            return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_at}) == 0;
        }

    private:
        QString m_at;
    };

    // The folder and every folder in it.
    static bool setFolderPermissions(const QString& folder, QFileDevice::Permissions permissions)
    {
        // Every folder is attempted even after one fails, and the result is false if any call
        // failed.
        bool ok = QFile::setPermissions(folder, permissions);
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            ok = QFile::setPermissions(it.next(), permissions) && ok;
        return ok;
    }

    // Fills the file system until `room` bytes are left.
    static bool fill(const QString& path, qint64 room)
    {
        QFile f(path);
        // Unbuffered, so each write goes to the file system at once and the loop below stops at
        // the first block that does not fit.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'x');
        // Writes 4096-byte blocks until one is refused or written only in part, which happens once
        // the file system is full.
        while (f.write(block) == block.size()) {
        }
        f.close();
        // Then frees room bytes by cutting the file's end, e.g. room 4096 gives back one block; a
        // file shorter than room shrinks to 0 rather than a negative size.
        return room == 0 || f.resize(std::max<qint64>(0, f.size() - room));
    }

    // The files a command writes, by their path within its output, from a run where nothing fails
    // (once per command: render --all takes a while).
    std::map<QString, QByteArray> reference(const QStringList& command, bool singleFile)
    {
        // Results are cached under the command joined with spaces, so each command runs without
        // failure once, although six failure rows share it.
        const QString key = command.join(QLatin1Char(' '));
        if (m_references.count(key))
            return m_references[key];
        QTemporaryDir dir;
        const QString out = dir.filePath(singleFile ? QStringLiteral("out.png") : QStringLiteral("out"));
        QStringList args = command;
        args.replaceInStrings(QStringLiteral("OUT"), out);
        const Run r = run(tool, args);
        std::map<QString, QByteArray> files;
        // A failed run returns an empty map without caching it, and its stderr goes out as a
        // warning.
        if (r.status != 0) {
            qWarning("%s", r.err.constData());
            return files;
        }
        // Reads every file under the temporary folder, hidden ones included; for a single file the
        // key is always out.png, matching what failedWrites expects.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            files[singleFile ? QStringLiteral("out.png") : QDir(out).relativeFilePath(f.fileName())] = f.readAll();
        }
        // Stores the map in the cache and returns it by value.
        return m_references[key] = files;
    }

    // Reference files per command, keyed by the command text alone, whatever the failure.
    std::map<QString, std::map<QString, QByteArray>> m_references;
};

QTEST_GUILESS_MAIN(CommandLines)
#include "test_command_lines.moc"
