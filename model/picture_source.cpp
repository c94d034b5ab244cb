#include "model/picture_source.h"

#include "model/picture_words.h"

#include <QImageReader>

namespace sc {

QImage decodePicture(const std::string& resource)
{
    if (resource.empty())
        return {};
    QImageReader reader(QString::fromStdString(resource));
    QImage picture = reader.read(); // an absent picture shows nothing
    attachWords(picture, pictureWords(resource));
    return picture;
}

} // namespace sc
