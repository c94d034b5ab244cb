/*
 * Writes the web site into a temporary folder beside the target and then swaps it in. writeSite
 * builds the course data, writes the page, data script, runtime and style, then the 1x and 2x
 * pictures, then the fonts through a python3 subprocess. Site records each file's relative name as
 * it goes, and that record becomes the list file written last. putInPlace uses the list from any
 * earlier export to tell the tool's old files from the author's, moves the author's files into the
 * new tree and replaces the folder by rename, putting moved files back if a step fails.
 */
#include "tools/course_tool/web_export.h"

#include "tools/course_tool/file_output.h"
#include "tools/course_tool/web_data.h"
#include "tools/course_tool/web_pictures.h"

#include "model/picture_source.h"
#include "artwork/course_pictures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

namespace sc {

namespace {

// A file that cannot be opened gives an empty array and no error.
QByteArray resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The embedded sources of one part of the runtime, joined in file-name order.
QByteArray joined(const QString& folder, const QString& filter)
{
    QByteArray out;
    // Sorting by name makes the joined order follow the file names; each file gets a comment
    // header with its name and is shortened separately.
    QStringList files = QDir(folder).entryList({filter}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        out += "/* " + file.toUtf8() + " */\n" + shippedSource(resource(folder + QLatin1Char('/') + file)) + '\n';
    return out;
}

// Where the picture is shown larger than stored, the 2x file is drawn afresh at that size, as
// the desktop draws it when zoomed; the 1x file is the stored picture at the size it is shown,
// as the desktop shows it at the stored size.
QImage pictureAt(const std::string& picture, QSize pixels, bool drawn)
{
    if (drawn) {
        // The drawing is made once per process; a null drawing falls back to scaling the stored
        // picture, stretched to the exact size without keeping its aspect ratio.
        static const PictureDrawing drawing = coursePictureDrawing();
        const QImage sharp = drawing(picture, pixels);
        if (!sharp.isNull())
            return sharp;
    }
    const QImage stored = decodePicture(picture);
    return stored.size() == pixels ? stored : stored.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Collects the relative names of everything in the new site; that list becomes the site list file
// a later --force export trusts.
class Site {
public:
    explicit Site(QString root) : m_root(std::move(root)) {}
    bool write(const QString& name, const QByteArray& bytes, QString* error)
    {
        m_written << name;
        return writeFile(QDir(m_root).filePath(name), bytes, error);
    }
    // Lists a file that something else put into the site, without writing it.
    void adopt(const QString& name) { m_written << name; }
    const QStringList& written() const { return m_written; }
    QString path(const QString& name) const { return QDir(m_root).filePath(name); }

private:
    QString m_root;
    QStringList m_written;
};

bool writeFonts(Site& site, const QString& text, QString* error)
{
    // The characters file sits inside the fonts folder and is removed once the script has
    // finished, whatever its outcome.
    const QString textFile = site.path(QStringLiteral("fonts/.characters.txt"));
    if (!writeFile(textFile, text.toUtf8(), error))
        return false;
    QProcess python;
    // Debian's own interpreter, where Debian's fontTools is installed, before any other on the path.
    const QString debianPython = QStringLiteral("/usr/bin/python3");
    // "-" makes python read the script from standard input; the fonts folder and characters file
    // are its arguments.
    python.start(QFileInfo(debianPython).isExecutable() ? debianPython : QStringLiteral("python3"),
                 {QStringLiteral("-"), site.path(QStringLiteral("fonts")), textFile});
    if (!python.waitForStarted()) {
        *error = QStringLiteral("cannot run python3 to make the web fonts (Debian: apt-get install python3 fonttools python3-brotli)");
        return false;
    }
    python.write(resource(QStringLiteral(":/web/fonts/subset_fonts.py")));
    // Closing the write channel gives python end of input, so it runs the script it was sent.
    python.closeWriteChannel();
    // -1 waits with no time limit.
    python.waitForFinished(-1);
    QFile::remove(textFile);
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        // Only the last line of standard error is reported; an empty one becomes "python3 failed".
        const QString why = QString::fromUtf8(python.readAllStandardError()).trimmed().split(QLatin1Char('\n')).last();
        *error = QStringLiteral("cannot make the web fonts: %1").arg(why.isEmpty() ? QStringLiteral("python3 failed") : why);
        return false;
    }
    // These four are the files the script leaves in fonts/, so they are listed without being
    // checked here.
    for (const char* file : {"uming-subset.woff2", "uming-LICENSE.txt", "wqy-zenhei-mono-subset.woff2", "wqy-zenhei-LICENSE.txt"})
        site.adopt(QStringLiteral("fonts/") + QLatin1String(file));
    return true;
}

bool writeSite(Site& site, const QStringList& writtenAfter, QString* error)
{
    WebCourse course;
    // The course is built before anything is written; on failure the temporary folder is removed
    // when it goes out of scope.
    if (!buildWebCourse(&course, error))
        return false;
    const QByteArray data = "window.SERVO_COURSE_DATA = " + QJsonDocument(course.data).toJson(QJsonDocument::Compact) + ";\n";
    const QByteArray script = joined(QStringLiteral(":/web/runtime"), QStringLiteral("*.js"));
    const QByteArray style = joined(QStringLiteral(":/web/style"), QStringLiteral("*.css"));
    QByteArray page = resource(QStringLiteral(":/web/index.html"));
    // The title is HTML-escaped before it replaces @TITLE@ in the page.
    page.replace("@TITLE@", course.data.value(QLatin1String("title")).toString().toHtmlEscaped().toUtf8());
    if (!site.write(QStringLiteral("index.html"), page, error) || !site.write(QStringLiteral("course-data.js"), data, error)
        || !site.write(QStringLiteral("course.js"), script, error) || !site.write(QStringLiteral("course.css"), style, error))
        return false;
    for (const auto& [picture, shown] : course.pictures) {
        const QSize stored = storedPictureSize(picture);
        // A picture never shown in a box is drawn at its stored size; a largest box of 100x50
        // gives a 2x file of 200x100.
        const QSize one = shown.largestBox.isValid() ? shown.largestBox : stored;
        if (!site.write(QStringLiteral("pictures/%1.png").arg(shown.name), palettePng(decodePicture(picture), storedSizeQuality), error)
            || !site.write(QStringLiteral("pictures/%1@2x.png").arg(shown.name), palettePng(pictureAt(picture, one * 2, true), doubleSizeQuality), error))
            return false;
    }
    // The runtime's own words (the end of the course, the help) are drawn in the fonts too.
    if (!writeFonts(site, course.text + QString::fromUtf8(script), error))
        return false;
    // The list names itself and the later files, so a later --force replaces those too.
    for (const QString& file : writtenAfter)
        site.adopt(file);
    site.adopt(QLatin1String(webSiteListName));
    return site.write(QLatin1String(webSiteListName), (site.written().join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), error);
}

// What an earlier export wrote into the folder, by its list.
QSet<QString> earlierSite(const QString& dir)
{
    QSet<QString> files;
    QFile list(QDir(dir).filePath(QLatin1String(webSiteListName)));
    if (list.open(QIODevice::ReadOnly))
        for (const QByteArray& line : list.readAll().split('\n'))
            if (!line.isEmpty())
                files.insert(QString::fromUtf8(line));
    files.insert(QLatin1String(webSiteListName));
    return files;
}

QStringList filesBelow(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    return files;
}

// The new site takes the folder's place; the files in it that the tool did not write move along.
bool putInPlace(const QString& built, const QString& dir, const QStringList& written, QString* error)
{
    // A missing or empty target is removed, if it exists, and the built folder is renamed in its
    // place.
    if (!QFileInfo::exists(dir) || QDir(dir).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QDir().rmdir(dir);
        if (QDir().rename(built, dir))
            return true;
        *error = QStringLiteral("cannot move the site into %1").arg(dir);
        return false;
    }
    // Files from the earlier export or from this one are left to be discarded with the old folder;
    // every other file moves to the same relative path in the new tree.
    QSet<QString> ours = earlierSite(dir);
    for (const QString& file : written)
        ours.insert(file);
    QStringList moved;
    // Restores the author's files to the old folder when a later step fails.
    const auto moveBack = [&] {
        for (const QString& file : moved)
            QFile::rename(QDir(built).filePath(file), QDir(dir).filePath(file));
    };
    for (const QString& file : filesBelow(dir)) {
        if (ours.contains(file))
            continue;
        const QString to = QDir(built).filePath(file);
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::rename(QDir(dir).filePath(file), to)) {
            moveBack();
            *error = QStringLiteral("cannot keep %1 in the new site").arg(QDir(dir).filePath(file));
            return false;
        }
        moved << file;
    }
    // Two renames swap the folders; if the second fails, the old folder is renamed back and the
    // moved files return to it.
    const QString old = built + QStringLiteral(".old");
    if (!QDir().rename(dir, old)) {
        moveBack();
        *error = QStringLiteral("cannot replace %1").arg(dir);
        return false;
    }
    if (!QDir().rename(built, dir)) {
        QDir().rename(old, dir);
        moveBack();
        *error = QStringLiteral("cannot move the site into %1").arg(dir);
        return false;
    }
    // Only the earlier export's files, and any folders left behind, remain in the old folder.
    QDir(old).removeRecursively();
    return true;
}

} // namespace

// The browser does not need the sources' indentation and comments: about a quarter of their size.
QByteArray shippedSource(const QByteArray& source)
{
    // Works line by line: trimmed lines starting with // and blank lines are dropped, and every
    // other line is kept trimmed, so "  x = 1; // y" ships as "x = 1; // y".
    const QList<QByteArray> lines = source.split('\n');
    QByteArray out;
    out.reserve(source.size());
    for (const QByteArray& line : lines) {
        const QByteArray text = line.trimmed();
        if (text.startsWith("//"))
            continue;
        // An odd number of backticks or a trailing backslash means a template literal or string
        // continues onto the next line, so the whole source is returned unchanged.
        if (text.count('`') % 2 != 0 || text.endsWith('\\'))
            return source;
        if (!text.isEmpty())
            out += text + '\n';
    }
    return out;
}

bool exportWebSite(const QString& dir, bool force, QString* error, const QStringList& writtenAfter)
{
    const QFileInfo target(dir);
    const QString path = target.absoluteFilePath();
    if (target.exists() && !target.isDir()) {
        *error = QStringLiteral("%1 is not a folder").arg(path);
        return false;
    }
    // Without force, a folder that holds anything, hidden files included, is refused before any
    // work is done.
    if (target.exists() && !force && !QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        *error = QStringLiteral("%1 is not empty; --force replaces what an earlier export wrote there").arg(path);
        return false;
    }
    const QString parent = target.absolutePath();
    if (!QDir().mkpath(parent)) {
        *error = QStringLiteral("cannot create the folder %1").arg(parent);
        return false;
    }
    // A target named "site" gets a hidden temporary folder ".site.web-" plus random characters in
    // the same parent, so the final moves are renames within one folder.
    QTemporaryDir built(QDir(parent).filePath(QLatin1Char('.') + target.fileName() + QStringLiteral(".web-XXXXXX")));
    if (!built.isValid()) {
        *error = QStringLiteral("cannot write the site beside %1: %2").arg(path, built.errorString());
        return false;
    }
    // Readable by a web server, as any folder the author makes (a temporary folder is private).
    QFile::setPermissions(built.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    Site site(built.path());
    // On any failure the temporary folder is still set to auto-remove, so nothing half-written
    // stays.
    if (!writeSite(site, writtenAfter, error))
        return false;
    if (!putInPlace(built.path(), path, site.written(), error))
        return false;
    built.setAutoRemove(false); // it is the site now
    return true;
}

} // namespace sc
