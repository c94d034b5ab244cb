// servo-course-tool web as an author runs it: what the site holds, and what the tool does with a
// folder that is not empty, that is a file or that cannot be written.
#include "tools/course_tool/web_behaviours.h"
#include "tools/course_tool/web_export.h"
#include "tools/course_tool/web_reading_order.h"
#include "tools/course_tool/web_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QString tool = QStringLiteral(SERVO_COURSE_TOOL_BINARY);

struct Run {
    int status = -1;
    QString err;
};

Run web(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(e);
    p.start(tool, QStringList{QStringLiteral("web")} + args);
    if (!p.waitForFinished(240000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QJsonObject courseData(const QString& site)
{
    QByteArray script = read(site + QStringLiteral("/course-data.js"));
    const qsizetype from = script.indexOf('{'), to = script.lastIndexOf('}');
    return QJsonDocument::fromJson(script.mid(from, to - from + 1)).object();
}

void forEachControl(const QJsonArray& controls, const std::function<void(const QJsonObject&)>& fn)
{
    for (const auto& c : controls) {
        fn(c.toObject());
        forEachControl(c.toObject().value(QLatin1String("children")).toArray(), fn);
    }
}

QStringList leftovers(const QString& parent)
{
    return QDir(parent).entryList({QStringLiteral(".*.web-*")}, QDir::AllEntries | QDir::Hidden);
}

} // namespace

class WebExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_site;

private slots:
    void initTestCase()
    {
        m_site = m_dir.filePath(QStringLiteral("site"));
        const Run r = web({m_site});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
    }

    // Every window and page, every caption whole in its lines, every picture as stored and at twice the size it is shown.
    void siteHoldsTheCourse()
    {
        for (const char* file : {"index.html", "course-data.js", "course.js", "course.css"})
            QVERIFY2(QFile::exists(m_site + QLatin1Char('/') + QLatin1String(file)), file);
        const QJsonObject data = courseData(m_site);
        const QJsonObject windows = data.value(QLatin1String("windows")).toObject();
        QCOMPARE(windows.size(), 29);
        QCOMPARE(data.value(QLatin1String("pages")).toArray().size(), 27);
        QVERIFY(read(m_site + QStringLiteral("/index.html")).contains("<title>泓曜伺服讲座  Ver1.0</title>"));

        int labels = 0, pictures = 0;
        for (const auto& w : windows) {
            forEachControl(w.toObject().value(QLatin1String("controls")).toArray(), [&](const QJsonObject& c) {
                const QString name = w.toObject().value(QLatin1String("name")).toString() + QLatin1Char(' ') + c.value(QLatin1String("name")).toString();
                if (c.value(QLatin1String("kind")).toString() == QLatin1String("Label")) {
                    ++labels;
                    // The lines split the caption without losing or adding a character.
                    QStringList lines;
                    for (const auto& l : c.value(QLatin1String("lines")).toArray())
                        lines << l.toString();
                    QString caption = c.value(QLatin1String("caption")).toString();
                    caption.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
                    QVERIFY2(lines.join(QString()) == caption, qPrintable(name));
                }
                const QString picture = c.value(QLatin1String("picture")).toString();
                if (picture.isEmpty())
                    return;
                ++pictures;
                const QImage one(m_site + QStringLiteral("/pictures/%1.png").arg(picture));
                const QImage two(m_site + QStringLiteral("/pictures/%1@2x.png").arg(picture));
                QVERIFY2(!one.isNull() && !two.isNull(), qPrintable(name));
                // 1x as stored; 2x at least twice every box it is shown in.
                const QJsonObject stored = c.value(QLatin1String("pictureSize")).toObject();
                QCOMPARE(one.size(), QSize(stored.value(QLatin1String("w")).toInt(), stored.value(QLatin1String("h")).toInt()));
                const QJsonObject box = c.value(QLatin1String("box")).toObject();
                const QSize shown = c.value(QLatin1String("stretch")).toBool()
                                        ? QSize(box.value(QLatin1String("w")).toInt(), box.value(QLatin1String("h")).toInt())
                                        : one.size();
                QVERIFY2(two.width() >= 2 * shown.width() && two.height() >= 2 * shown.height(), qPrintable(name));
            });
        }
        QCOMPARE(labels, 258);
        QCOMPARE(pictures, 23 + 27);
    }

    // Both faces cut down to WOFF2, each with its licence text and the notice of the change.
    void fontsCarryTheirLicences()
    {
        const QString fonts = m_site + QStringLiteral("/fonts/");
        for (const char* file : {"uming-subset.woff2", "wqy-zenhei-mono-subset.woff2"}) {
            const QByteArray font = read(fonts + QLatin1String(file));
            QVERIFY2(font.startsWith("wOF2"), file);
            QVERIFY2(font.size() < 200 * 1024, file); // a subset, not the face
        }
        const QByteArray arphic = read(fonts + QStringLiteral("uming-LICENSE.txt"));
        QVERIFY(arphic.startsWith("Modified: a subset of AR PL UMing CN"));
        QVERIFY(arphic.contains("ARPHIC PUBLIC LICENSE"));
        const QByteArray wqy = read(fonts + QStringLiteral("wqy-zenhei-LICENSE.txt"));
        QVERIFY(wqy.startsWith("Modified: a subset of WenQuanYi Zen Hei Mono"));
        QVERIFY(wqy.contains("Font embedding exception"));
        QVERIFY(wqy.contains("GNU GENERAL PUBLIC LICENSE"));
        QVERIFY(!QFile::exists(fonts + QStringLiteral(".characters.txt")));
    }

    // The list of what the tool wrote names exactly the files of the site.
    void listNamesEveryFile()
    {
        QStringList listed = QString::fromUtf8(read(m_site + QLatin1Char('/') + QLatin1String(sc::webSiteListName))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        listed.sort();
        QStringList found;
        QDirIterator it(m_site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(m_site).relativeFilePath(it.next());
        found.sort();
        QCOMPARE(listed, found);
    }

    // What a learner downloads, all of it: the budget the site is made to fit.
    void siteFitsItsBudget()
    {
        qint64 bytes = 0;
        QDirIterator it(m_site, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            bytes += QFileInfo(it.next()).size();
        QVERIFY2(bytes <= 1500 * 1000, qPrintable(QStringLiteral("the site is %1 bytes").arg(bytes)));
    }

    // Packed again, a PNG shows the same pixels and is never larger; what is not a whole PNG
    // comes back as it was.
    void picturesPackedAgainKeepTheirPixels_data()
    {
        QTest::addColumn<QImage>("image");
        QImage drawing(300, 200, QImage::Format_Indexed8);
        drawing.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0)});
        for (int y = 0; y < drawing.height(); ++y)
            for (int x = 0; x < drawing.width(); ++x)
                drawing.setPixel(x, y, (x / 7 + y / 5) % 3);
        QImage photo(256, 128, QImage::Format_RGB32);
        QImage glass(64, 64, QImage::Format_ARGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                photo.setPixel(x, y, qRgb(x, (x * y) % 256, (x ^ y) % 256));
                if (x < 64 && y < 64)
                    glass.setPixel(x, y, qRgba(x * 4, y * 4, 90, (x + y) * 2));
            }
        QTest::newRow("palette") << drawing;
        QTest::newRow("more than 256 colours") << photo;
        QTest::newRow("see-through") << glass;
    }
    void picturesPackedAgainKeepTheirPixels()
    {
        QFETCH(QImage, image);
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(image.save(&buffer, "PNG", 0));
        const QByteArray again = sc::deflatedAgain(png);
        QVERIFY(again.size() <= png.size());
        const QImage shown = QImage::fromData(again, "PNG");
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), image.convertToFormat(QImage::Format_ARGB32));
        for (const QByteArray& broken : {png.left(png.size() / 2), png.left(20), QByteArray("GIF89a"), QByteArray()})
            QCOMPARE(sc::deflatedAgain(broken), broken);
    }

    // The runtime ships without indentation and comment lines, but a line that a template literal
    // or a string goes on past keeps its source as written.
    void shippedSources_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("shipped");
        QTest::newRow("indentation and comments")
            << QByteArray("// why\nfunction f() {\n  // how\n  return 'a//b';\n\n}\n")
            << QByteArray("function f() {\nreturn 'a//b';\n}\n");
        QTest::newRow("a template literal on one line") << QByteArray("  x(`${a}`);\n") << QByteArray("x(`${a}`);\n");
        QTest::newRow("a template literal over lines")
            << QByteArray("// c\nconst t = `one\n  // two\n  three`;\n") << QByteArray("// c\nconst t = `one\n  // two\n  three`;\n");
        QTest::newRow("a string continued") << QByteArray("const s = 'one \\\n    two';\n") << QByteArray("const s = 'one \\\n    two';\n");
        QTest::newRow("style") << QByteArray(".a {\n  color: red;\n}\n") << QByteArray(".a {\ncolor: red;\n}\n");
    }
    void shippedSources()
    {
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, shipped);
        QCOMPARE(sc::shippedSource(source), shipped);
    }

    // A folder that is not empty is refused without --force and left as it was.
    void notEmptyIsRefused()
    {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("mine"));
        write(site + QStringLiteral("/notes.txt"), "mine");
        const Run r = web({site});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, QStringLiteral("servo-course-tool: %1 is not empty; --force replaces what an earlier export wrote there\n").arg(site));
        QCOMPARE(QDir(site).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    }

    // --force replaces what an earlier export wrote (a file it wrote then and not now goes) and
    // keeps what the author put beside it.
    void forceReplacesOnlyTheToolsFiles()
    {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
        write(site + QStringLiteral("/course.js"), "stale");
        write(site + QStringLiteral("/pictures/gone.png"), "stale");
        write(site + QStringLiteral("/lms/imsmanifest.xml"), "<manifest/>");
        write(site + QStringLiteral("/course.css"), "stale");
        write(site + QLatin1Char('/') + QLatin1String(sc::webSiteListName), "course.js\npictures/gone.png\ncourse.css\n");
        const Run r = web({site, QStringLiteral("--force")});
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(read(site + QStringLiteral("/lms/imsmanifest.xml")), QByteArray("<manifest/>"));
        QVERIFY(!QFile::exists(site + QStringLiteral("/pictures/gone.png")));
        QCOMPARE(read(site + QStringLiteral("/course.js")), read(m_site + QStringLiteral("/course.js")));
        QVERIFY(!read(site + QLatin1Char('/') + QLatin1String(sc::webSiteListName)).contains("lms/"));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // The SCORM manifest at the site's top is the tool's own: a later --force export without
    // --scorm removes it (an LMS would find a manifest of files that may be gone), with --scorm
    // writes it afresh; the author's files stay.
    void forceAfterScorm_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("manifest");
        QTest::newRow("without --scorm") << QStringList{QStringLiteral("--force")} << false;
        QTest::newRow("with --scorm") << QStringList{QStringLiteral("--force"), QStringLiteral("--scorm"), QStringLiteral("1.2")} << true;
    }
    void forceAfterScorm()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, manifest);
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        write(site + QStringLiteral("/index.html"), "stale");
        write(site + QStringLiteral("/imsmanifest.xml"), "<manifest/>");
        write(site + QStringLiteral("/notes.txt"), "mine");
        write(site + QLatin1Char('/') + QLatin1String(sc::webSiteListName), "index.html\nimsmanifest.xml\n");
        const Run r = web(QStringList{site} + options);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(read(site + QStringLiteral("/notes.txt")), QByteArray("mine"));
        const QByteArray written = read(site + QStringLiteral("/imsmanifest.xml"));
        QCOMPARE(QFile::exists(site + QStringLiteral("/imsmanifest.xml")), manifest);
        if (manifest)
            QVERIFY(written.contains("href=\"index.html\""));
        const QStringList listed = QString::fromUtf8(read(site + QLatin1Char('/') + QLatin1String(sc::webSiteListName))).split(QLatin1Char('\n'));
        QCOMPARE(listed.contains(QStringLiteral("imsmanifest.xml")), manifest);
        QVERIFY(!listed.contains(QStringLiteral("notes.txt")));
        QCOMPARE(leftovers(dir.path()), QStringList());
    }

    // Where the site cannot be written: one line naming the folder, exit 1, nothing left behind.
    void unwritable_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("a file") << QStringLiteral("file") << QStringLiteral("%1 is not a folder");
        QTest::newRow("below a file") << QStringLiteral("file/site") << QStringLiteral("cannot create the folder %2");
        QTest::newRow("a folder no one may write") << QStringLiteral("/proc/servo-course-site")
                                                   << QStringLiteral("cannot write the site beside %1: ");
    }
    void unwritable()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write(dir.filePath(QStringLiteral("file")), "a file");
        const QString path = QDir::isAbsolutePath(target) ? target : dir.filePath(target);
        const Run r = web({path});
        QCOMPARE(r.status, 1);
        const QString expected = QStringLiteral("servo-course-tool: ")
                                 + QString(message).replace(QLatin1String("%1"), path).replace(QLatin1String("%2"), QFileInfo(path).absolutePath());
        QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
        QCOMPARE(leftovers(dir.path()), QStringList());
        QCOMPARE(read(dir.filePath(QStringLiteral("file"))), QByteArray("a file"));
    }

    // A handler the web runtime has no behaviour for stops the export, named.
    void unknownHandlerIsRefused()
    {
        sc::WindowDescription w;
        w.name = "frmPR99";
        w.handlers["Option1_Click"] = [](sc::Event&) {};
        QJsonObject behaviours;
        QString error;
        QVERIFY(!sc::webBehaviours(w, &behaviours, &error));
        QCOMPARE(error, QStringLiteral("the web edition does not know what Option1_Click of frmPR99 does; its runtime needs that behaviour first"));
    }

    // A reading order that names a control the page has lost stops the export, named; a page
    // without an order of its own is read by its geometry.
    void readingOrderOfLostControlIsRefused()
    {
        sc::WindowDescription w;
        w.name = "Frm原理框图";
        w.controls.push_back(sc::Control{});
        w.controls.back().name = "Command1";
        w.controls.push_back(sc::Control{});
        w.controls.back().name = "Image1";
        QJsonArray order;
        QString error;
        QVERIFY(!sc::webReadingOrder(w, &order, &error));
        QCOMPARE(error, QStringLiteral("the reading order of Frm原理框图 names Label1(0) which it lacks"));

        w.name = "frmPR45";
        QVERIFY(sc::webReadingOrder(w, &order, &error));
        QVERIFY(order.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WebExport)
#include "test_web_export.moc"
