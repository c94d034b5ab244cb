#include "model/shown_pictures.h"

#include "model/event_guard.h"
#include "model/picture_source.h"

#include <QPaintEngine>
#include <QPainter>

#include <map>
#include <set>
#include <utility>

namespace sc {
namespace {

using Key = std::pair<std::string, std::pair<int, int>>;

std::map<Key, QPixmap>& shown()
{
    static std::map<Key, QPixmap> pictures;
    return pictures;
}

} // namespace

QPixmap shownPicture(const std::string& resource, QSize size)
{
    if (resource.empty())
        return {};
    const Key key{resource, {size.width(), size.height()}};
    auto& pictures = shown();
    if (auto it = pictures.find(key); it != pictures.end())
        return it->second;
    // The picture at its stored size lives only until it is scaled: it is never held beside the shown one.
    // Asked for while painting, where no exception may go: one that does not decode is reported
    // once and shows blank.
    static std::set<std::string> undecodable;
    if (undecodable.contains(resource))
        return {};
    QImage decoded;
    if (!guarded("showing a picture", [&] { decoded = decodePicture(resource); })) {
        undecodable.insert(resource);
        return {};
    }
    if (size.isValid())
        decoded = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(std::move(decoded));
    if (!picture.isNull())
        pictures.emplace(key, picture);
    return picture;
}

qreal devicePixelRatioOf(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return target->devicePixelRatioF();
}

void drawDevicePixels(QPainter& painter, QPointF at, const QPixmap& picture)
{
    const QSizeF covered = QSizeF(picture.size()) / devicePixelRatioOf(painter);
    painter.drawPixmap(QRectF(at, covered), picture, QRectF(picture.rect()));
}

void releaseUnshownPictures()
{
    std::erase_if(shown(), [](const auto& entry) { return entry.second.isDetached(); });
}

} // namespace sc
