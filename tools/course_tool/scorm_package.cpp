/*
 * Writes the SCORM manifest into a finished site folder and can pack that folder into a zip.
 * writeScormPackage first checks where the zip lies, then collects the site's files and requires
 * index.html at the root. It writes imsmanifest.xml, then reads every file into memory and passes
 * them to zipArchive, with the manifest as the first entry. The course title is the caption of the
 * window named MDIForm1.
 */
#include "tools/course_tool/scorm_package.h"

#include "tools/course_tool/file_output.h"
#include "tools/course_tool/scorm_zip.h"

#include "shell/course.h"
#include "servo_version.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace sc {

namespace {

// Empty when no window is named MDIForm1, giving the manifest an empty title.
QString courseTitle()
{
    for (const auto& w : courseWindows())
        if (w.name == "MDIForm1")
            return QString::fromStdString(w.caption);
    return {};
}

QStringList siteFiles(const QDir& site)
{
    QStringList files;
    // Without QDir::Hidden, hidden files are skipped; paths become relative to the site with '/'
    // separators.
    QDirIterator it(site.path(), QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = site.relativeFilePath(it.next());
        // The manifest from an earlier run is left out of the list; the fresh one is added to the
        // zip on its own.
        if (file != scormManifestName)
            files.append(file);
    }
    // Sorted so that the same site always gives the same manifest and zip order.
    files.sort();
    return files;
}

} // namespace

QString scormZipProblem(const QString& siteDir, const QString& zipPath)
{
    const QString site = QDir::cleanPath(QFileInfo(siteDir).absoluteFilePath());
    const QString zip = QDir::cleanPath(QFileInfo(zipPath).absoluteFilePath());
    // The trailing '/' keeps a sibling from counting as inside: with site "/a/site", the zip
    // "/a/site-out.zip" does not match "/a/site/".
    if (zip.startsWith(site + QLatin1Char('/')))
        return QStringLiteral("the zip %1 cannot lie inside the folder it holds, %2").arg(zip, site);
    return {};
}

bool writeScormPackage(const QString& siteDir, ScormVersion version, const QString& zipPath, QString* error)
{
    const QDir site(QFileInfo(siteDir).absoluteFilePath());
    // The error string is overwritten even when the check passes, leaving it empty.
    if (!zipPath.isEmpty() && !(*error = scormZipProblem(siteDir, zipPath)).isEmpty())
        return false;
    const QStringList files = siteFiles(site);
    if (!files.contains(QStringLiteral("index.html"))) {
        *error = QStringLiteral("%1 holds no index.html to start the course with").arg(site.path());
        return false;
    }
    const QByteArray manifest = scormManifest(version, courseTitle(), QStringLiteral(SERVO_COURSE_VERSION), files);
    // The manifest is written before any zip work, so it stays in the folder even if reading or
    // zipping fails later.
    if (!writeFile(site.filePath(scormManifestName), manifest, error))
        return false;
    if (zipPath.isEmpty())
        return true;

    std::vector<ZipEntry> entries{{scormManifestName, manifest}};
    // total sums the uncompressed sizes, which are what the limit check compares.
    qint64 total = manifest.size();
    for (const QString& file : files) {
        QFile in(site.filePath(file));
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(in.fileName(), in.errorString());
            return false;
        }
        entries.push_back({file, in.readAll()});
        total += entries.back().bytes.size();
    }
    // The archive has no zip64 records: past these limits it would be silently wrong.
    if (entries.size() > std::numeric_limits<uint16_t>::max() || total > std::numeric_limits<int32_t>::max()) {
        *error = QStringLiteral("%1 is too large for a zip without zip64 (%2 files, %3 bytes)")
                     .arg(site.path()).arg(entries.size()).arg(total);
        return false;
    }
    return writeFile(zipPath, zipArchive(entries), error);
}

} // namespace sc
