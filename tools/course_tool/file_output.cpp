#include "tools/course_tool/file_output.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

// Written with the system's calls rather than QSaveFile: QSaveFile ignores a failed sync, replaces
// a device node with a regular file, and words its reasons in the language of the toolkit's
// translation, which render installs for the pictures.

namespace sc {

namespace {

// The system's reason in English, whatever the user's locale.
QString reason(int error)
{
    static const locale_t english = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return QString::fromLocal8Bit(english ? strerror_l(error, english) : std::strerror(error));
}

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

// Refuses what must not be replaced by a regular file. Nothing there yet (ENOENT), or a file
// where a folder of the path should be (ENOTDIR, said when the folder is made), is no refusal.
bool replaceable(const QString& path, const QString& shown, struct stat* st, bool* exists, QString* error)
{
    *exists = ::stat(native(path).constData(), st) == 0;
    if (!*exists && errno != ENOENT && errno != ENOTDIR) {
        *error = QStringLiteral("cannot write %1: %2").arg(shown, reason(errno));
        return false;
    }
    if (*exists && S_ISDIR(st->st_mode)) {
        *error = QStringLiteral("cannot write %1: it is a folder").arg(shown);
        return false;
    }
    if (*exists && !S_ISREG(st->st_mode)) {
        *error = QStringLiteral("cannot write %1: it is not a regular file").arg(shown);
        return false;
    }
    return true;
}

bool makeFolder(const QString& folder, const QString& shown, QString* error)
{
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(native(folder).toStdString()), failure);
    if (!failure)
        return true;
    *error = QStringLiteral("cannot create the folder %1: %2").arg(shown, reason(failure.value()));
    return false;
}

// A name beside the target that no other writer uses; hidden, so that a listing of the folder
// never shows a half-written file.
QString temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.%1.%2.tmp")
                                     .arg(info.fileName())
                                     .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The rename is only lasting once the folder that holds the new name is synced; a folder that
// cannot be synced (some file systems refuse) leaves the file written all the same.
void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// `shown` is the path the messages name (the target's, also for a file in a temporary folder).
bool writeChecked(const QString& path, const QString& shown, const QByteArray& bytes, QString* error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("cannot write \"\": the file name is empty");
        return false;
    }
    if (QFileInfo(path).fileName().isEmpty()) {
        *error = QStringLiteral("cannot write %1: it names a folder, not a file").arg(shown);
        return false;
    }
    struct stat st {};
    bool exists = false;
    if (!replaceable(path, shown, &st, &exists, error))
        return false;
    // A link to a file is kept: the file it leads to is replaced.
    const QString target = exists ? QFileInfo(path).canonicalFilePath() : QFileInfo(path).absoluteFilePath();
    const QString folder = QFileInfo(target).absolutePath();
    if (!exists && !makeFolder(folder, QFileInfo(shown).absolutePath(), error))
        return false;

    QString temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        temporary = temporaryBeside(target);
        fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        *error = QStringLiteral("cannot write %1: %2").arg(shown, reason(errno));
        return false;
    }
    const auto failed = [&](int why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(native(temporary).constData());
        *error = QStringLiteral("cannot write %1: %2").arg(shown, reason(why));
        return false;
    };
    if (!writeAll(fd, bytes))
        return failed(errno);
    // The file keeps the permissions the old one had; a new one takes the user's umask.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0)
        return failed(errno);
    if (::fsync(fd) != 0)
        return failed(errno);
    struct stat written {};
    if (::fstat(fd, &written) != 0)
        return failed(errno);
    if (written.st_size != bytes.size())
        return failed(EIO);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return failed(errno);
    if (::rename(native(temporary).constData(), native(target).constData()) != 0)
        return failed(errno);
    syncFolder(folder);
    return true;
}

} // namespace

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeChecked(path, path.isEmpty() ? path : QFileInfo(path).absoluteFilePath(), bytes, error);
}


bool writeStandardOutput(const QByteArray& bytes, QString* error)
{
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    if (std::fflush(stdout) == 0 && written && !std::ferror(stdout))
        return true;
    *error = QStringLiteral("cannot write to standard output: %1").arg(reason(errno ? errno : EIO));
    return false;
}

QByteArray encodePng(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace sc
