#include "model/picture_source.h"

#include "model/picture_format.h"
#include "model/picture_words.h"

#include <QFile>
#include <QImageReader>

#include <stdexcept>

namespace sc {

namespace {
const QString sourceKey = QStringLiteral("sc-source");
}

QImage decodePicture(const std::string& resource)
{
    if (resource.empty())
        return {};
    QImageReader reader(QString::fromStdString(resource));
    QImage picture = reader.read();
    if (picture.isNull())
        throw std::runtime_error("picture " + resource + " does not decode: " + reader.errorString().toStdString());
    attachWords(picture, pictureWords(resource));
    picture.setText(sourceKey, QString::fromStdString(resource));
    return picture;
}

bool pictureHeaderReads(const std::string& resource)
{
    QFile file(QString::fromStdString(resource));
    return file.open(QIODevice::ReadOnly) && readPictureInfo(file.read(64)).valid;
}

QSize storedPictureSize(const std::string& resource)
{
    QFile file(QString::fromStdString(resource));
    const PictureInfo info = file.open(QIODevice::ReadOnly) ? readPictureInfo(file.read(64)) : PictureInfo{};
    return info.valid ? QSize(info.width, info.height) : QSize();
}

QString pictureSource(const QImage& picture)
{
    return picture.text(sourceKey);
}

} // namespace sc
