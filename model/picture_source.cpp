/*
 * Decodes embedded pictures and caches each resource's header info in a process-wide map under a
 * mutex, since the drawings' worker reads it too. A decode records the header from the same bytes
 * before decoding, so checkPictureForBuild decodes a picture whose header is not yet known and
 * later lookups read no file. Decoded images carry their source path and accessible words as image
 * text.
 */
#include "model/picture_source.h"

#include "model/picture_words.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMutex>

#include <map>
#include <stdexcept>

namespace sc {

namespace {

const QString sourceKey = QStringLiteral("sc-source");

// Read on the user-interface thread and by the drawings' worker.
QMutex infoLock;
std::map<std::string, PictureInfo, std::less<>>& knownInfo()
{
    static std::map<std::string, PictureInfo, std::less<>> info;
    return info;
}

void remember(const std::string& resource, const PictureInfo& info)
{
    QMutexLocker lock(&infoLock);
    knownInfo()[resource] = info;
}

} // namespace

QImage decodePicture(const std::string& resource)
{
    if (resource.empty())
        return {};
    // Unpacked once: the header is read from the same bytes that are decoded.
    QFile file(QString::fromStdString(resource));
    // A file that does not open gives empty bytes: invalid info is remembered and the reader
    // fails, so the throw below names the file's own error.
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    remember(resource, readPictureInfo(bytes));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error("picture " + resource + " does not decode: "
                                 + (file.error() != QFile::NoError ? file.errorString() : reader.errorString()).toStdString());
    attachWords(picture, pictureWords(resource));
    picture.setText(sourceKey, QString::fromStdString(resource));
    return picture;
}

bool storedPictureInfoKnown(const std::string& resource)
{
    QMutexLocker lock(&infoLock);
    return knownInfo().contains(resource);
}

PictureInfo storedPictureInfo(const std::string& resource)
{
    {
        QMutexLocker lock(&infoLock);
        if (auto it = knownInfo().find(resource); it != knownInfo().end())
            return it->second;
    }
    QFile file(QString::fromStdString(resource));
    // 64 bytes cover the 54 that the BMP header check needs.
    const PictureInfo info = file.open(QIODevice::ReadOnly) ? readPictureInfo(file.read(64)) : PictureInfo{};
    remember(resource, info);
    return info;
}

QImage checkPictureForBuild(const std::string& resource, bool wholePicture)
{
    if (resource.empty())
        return {};
    QImage decoded;
    // A known header skips the decode, and the returned image then stays null.
    if (!storedPictureInfoKnown(resource)) {
        try {
            decoded = decodePicture(resource);
        } catch (const std::runtime_error&) { // its header is known now, whatever the body
            if (wholePicture)
                throw;
        }
    }
    checkPictureHeaderForBuild(resource);
    return decoded;
}

void checkPictureHeaderForBuild(const std::string& resource)
{
    if (!resource.empty() && !pictureHeaderReads(resource))
        throw std::runtime_error("picture " + resource + " does not decode");
}

bool pictureHeaderReads(const std::string& resource)
{
    return storedPictureInfo(resource).valid;
}

QSize storedPictureSize(const std::string& resource)
{
    const PictureInfo info = storedPictureInfo(resource);
    return info.valid ? QSize(info.width, info.height) : QSize();
}

QString pictureSource(const QImage& picture)
{
    return picture.text(sourceKey);
}

} // namespace sc
