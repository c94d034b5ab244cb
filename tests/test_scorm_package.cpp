// The LMS package: the manifest lists every file of the site once, the zip holds exactly the
// site with the manifest at its root (read back by another zip reader: Python's), and what
// cannot make a sound package is refused. The manifest's validity against the SCORM schemas is
// checked in tests/web/lms-package.test.js, where the schema files are at hand.
#include "tools/course_tool/scorm_package.h"

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>

using namespace sc;

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A small site with what real ones hold: text that deflates, bytes that do not (fonts,
// pictures), a Chinese name with a space, an empty file, nested folders.
std::map<QString, QByteArray> sampleSite(const QString& dir)
{
    QByteArray noise(40000, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char& c : noise)
        c = char(rng.bounded(256));
    std::map<QString, QByteArray> files{
        {QStringLiteral("index.html"), QByteArray("<!doctype html><title>课程</title>\n").repeated(50)},
        {QStringLiteral("course.js"), QByteArray("window.servoCourse = {};\n").repeated(400)},
        {QStringLiteral("fonts/uming.woff2"), noise},
        {QStringLiteral("pictures/开关 输入@2x.png"), noise.left(1000)},
        {QStringLiteral("fonts/licences/empty.txt"), QByteArray()},
    };
    for (const auto& [name, bytes] : files)
        put(QDir(dir).filePath(name), bytes);
    return files;
}

std::map<QString, QByteArray> readTree(const QString& dir)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            tree[QDir(dir).relativeFilePath(f.fileName())] = f.readAll();
    }
    return tree;
}

struct Manifest {
    QString scormType, start, schemaVersion;
    QStringList files;
};

Manifest readManifest(const QByteArray& xml)
{
    Manifest m;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        if (r.name() == QLatin1String("resource")) {
            for (const auto& a : r.attributes())
                if (a.name().toString().compare(QLatin1String("scormtype"), Qt::CaseInsensitive) == 0)
                    m.scormType = QStringLiteral("%1:%2=%3").arg(a.prefix(), a.name(), a.value());
            m.start = r.attributes().value(QLatin1String("href")).toString();
        } else if (r.name() == QLatin1String("file")) {
            m.files.append(QUrl::fromPercentEncoding(r.attributes().value(QLatin1String("href")).toUtf8()));
        } else if (r.name() == QLatin1String("schemaversion")) {
            m.schemaVersion = r.readElementText();
        }
    }
    if (r.hasError())
        m.scormType = QStringLiteral("not XML: ") + r.errorString();
    return m;
}

QString python(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("python3"), args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestScormPackage : public QObject {
    Q_OBJECT

private slots:
    void packageOfEitherVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("scormType");
        QTest::addColumn<QString>("schemaVersion");
        QTest::newRow("1.2") << QStringLiteral("1.2") << QStringLiteral("adlcp:scormtype=sco") << QStringLiteral("1.2");
        QTest::newRow("2004") << QStringLiteral("2004") << QStringLiteral("adlcp:scormType=sco") << QStringLiteral("2004 4th Edition");
    }
    void packageOfEitherVersion()
    {
        QFETCH(QString, version);
        QFETCH(QString, scormType);
        QFETCH(QString, schemaVersion);
        QTemporaryDir tmp;
        const QString site = tmp.filePath(QStringLiteral("site"));
        const auto files = sampleSite(site);
        const QString zip = tmp.filePath(QStringLiteral("course.zip"));
        QString error;
        QVERIFY2(writeScormPackage(site, *scormVersionNamed(version), zip, &error), qPrintable(error));

        auto tree = readTree(site);
        const Manifest m = readManifest(tree.at(QStringLiteral("imsmanifest.xml")));
        QCOMPARE(m.scormType, scormType);
        QCOMPARE(m.schemaVersion, schemaVersion);
        QCOMPARE(m.start, QStringLiteral("index.html"));
        QStringList expected;
        for (const auto& [name, bytes] : files)
            expected.append(name);
        QCOMPARE(m.files, expected); // every file once, sorted; never the manifest itself

        // The zip, read by another reader: CRCs right, the manifest first and at the root, the
        // site's files byte for byte, nothing else.
        const QString listing = python({QStringLiteral("-c"), QStringLiteral(
            "import sys, zipfile\n"
            "z = zipfile.ZipFile(sys.argv[1])\n"
            "assert z.testzip() is None\n"
            "print(z.namelist()[0])\n"
            "z.extractall(sys.argv[2])\n"), zip, tmp.filePath(QStringLiteral("unzipped"))});
        QCOMPARE(listing, QStringLiteral("imsmanifest.xml\n"));
        QCOMPARE(readTree(tmp.filePath(QStringLiteral("unzipped"))), tree);

        // Text is deflated, noise is stored: the archive is smaller than the site.
        qint64 siteBytes = 0;
        for (const auto& [name, bytes] : tree)
            siteBytes += bytes.size();
        QVERIFY(QFileInfo(zip).size() < siteBytes);

        // Made again, the package is the same to the byte (no dates, no order of the disk).
        const QString again = tmp.filePath(QStringLiteral("again.zip"));
        QVERIFY2(writeScormPackage(site, *scormVersionNamed(version), again, &error), qPrintable(error));
        QCOMPARE(readTree(tmp.path()).at(QStringLiteral("again.zip")), readTree(tmp.path()).at(QStringLiteral("course.zip")));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("zip");
        QTest::addColumn<bool>("withIndex");
        QTest::addColumn<QString>("message");
        QTest::newRow("zip inside the site") << QStringLiteral("site/pkg.zip") << true << QStringLiteral("cannot lie inside the folder");
        QTest::newRow("no start page") << QString() << false << QStringLiteral("holds no index.html");
        QTest::newRow("zip in a file's place") << QStringLiteral("file/pkg.zip") << true << QStringLiteral("cannot create the folder");
    }
    void refused()
    {
        QFETCH(QString, zip);
        QFETCH(bool, withIndex);
        QFETCH(QString, message);
        QTemporaryDir tmp;
        const QString site = tmp.filePath(QStringLiteral("site"));
        put(QDir(site).filePath(withIndex ? QStringLiteral("index.html") : QStringLiteral("course.js")), "x");
        put(tmp.filePath(QStringLiteral("file")), "a file, not a folder");
        QString error;
        QVERIFY(!writeScormPackage(site, ScormVersion::scorm12, zip.isEmpty() ? zip : tmp.filePath(zip), &error));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!QFile::exists(tmp.filePath(zip)) || zip.isEmpty());
    }

    void versionNames()
    {
        QCOMPARE(scormVersionNamed(QStringLiteral("1.2")), ScormVersion::scorm12);
        QCOMPARE(scormVersionNamed(QStringLiteral("2004")), ScormVersion::scorm2004);
        for (const char* bad : {"", "1.3", "2004 4th", "12", " 1.2"})
            QVERIFY(!scormVersionNamed(QLatin1String(bad)));
    }
};

QTEST_GUILESS_MAIN(TestScormPackage)
#include "test_scorm_package.moc"
