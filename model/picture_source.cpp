#include "picture_source.h"

#include <QImageReader>

namespace sc {

QImage decodePicture(const std::string& resource)
{
    if (resource.empty())
        return {};
    QImageReader reader(QString::fromStdString(resource));
    return reader.read(); // an absent picture shows nothing
}

} // namespace sc
