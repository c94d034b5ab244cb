#include "model/sharp_pictures.h"

#include <QCoreApplication>

#include <algorithm>

namespace sc {

namespace {

QString cacheKey(const std::string& resource, QSize pixels)
{
    return QStringLiteral("drawn:%1@%2x%3").arg(QString::fromStdString(resource)).arg(pixels.width()).arg(pixels.height());
}

} // namespace

SharpPictures::SharpPictures(PictureDrawing drawing, QObject* parent) : QObject(parent), m_drawing(std::move(drawing))
{
    // One worker: the drawings are short, and the user-interface thread keeps the other core.
    m_workers.setMaxThreadCount(1);
}

SharpPictures::~SharpPictures()
{
    // Drawings not yet begun are dropped: at the end of a run nobody waits for them, and a zoom
    // step at a large zoom queues many.
    m_workers.clear();
    m_workers.waitForDone();
}

bool SharpPictures::draws(const std::string& resource, QSize pixels) const
{
    return m_drawing && !resource.empty() && !pixels.isEmpty() && qint64(pixels.width()) * pixels.height() <= largestPixels
        && !m_undrawable.contains(resource);
}

HeldPicture SharpPictures::find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready)
{
    if (!draws(resource, pixels))
        return {};
    return request(
        m_kept, cacheKey(resource, pixels), [resource, pixels, drawing = m_drawing] { return drawing(resource, pixels); }, receiver,
        std::move(ready), [this, resource] { m_undrawable.insert(resource); }); // the waiters show the enlarged bitmap instead
}

HeldPicture SharpPictures::make(PictureShelf& shelf, const QString& key, std::function<QImage()> job, QObject* receiver,
                                std::function<void()> ready)
{
    if (!makes(key))
        return {};
    return request(shelf, key, std::move(job), receiver, std::move(ready), [this, key] { m_failed.insert(key); });
}

HeldPicture SharpPictures::request(PictureShelf& shelf, const QString& key, std::function<QImage()> job, QObject* receiver,
                                   std::function<void()> ready, std::function<void()> failed)
{
    if (auto asked = m_asked.find(receiver); asked != m_asked.end() && asked->second.key == key && !asked->second.drawn.isNull()) {
        HeldPicture drawn = std::move(asked->second.drawn);
        m_asked.erase(asked);
        return drawn;
    }
    if (HeldPicture kept = shelf.take(key); !kept.isNull()) {
        m_asked.erase(receiver);
        return kept;
    }
    m_asked[receiver] = {receiver, key, {}};
    auto [waiting, first] = m_pending.try_emplace(key);
    auto& waiters = waiting->second;
    if (std::ranges::none_of(waiters, [&](const Waiter& w) { return w.receiver == receiver; }))
        waiters.push_back({receiver, std::move(ready)});
    if (first) {
        m_workers.start([this, &shelf, key, job = std::move(job), failed = std::move(failed)] {
            QImage picture = job();
            // In the form a pixmap keeps, so that taking it over on this side copies nothing.
            if (!picture.isNull())
                picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            QMetaObject::invokeMethod(
                this, [this, &shelf, key, failed, picture = std::move(picture)]() mutable { deliver(shelf, key, std::move(picture), failed); },
                Qt::QueuedConnection);
        });
    }
    return {};
}

void SharpPictures::forget(const QObject* receiver)
{
    m_asked.erase(receiver);
}

void SharpPictures::deliver(PictureShelf& shelf, const QString& key, QImage picture, const std::function<void()>& failed)
{
    auto node = m_pending.extract(key);
    std::erase_if(m_asked, [](const auto& asked) { return !asked.second.receiver; });
    if (picture.isNull()) {
        failed();
    } else {
        // Converted in place: the made buffer becomes the one every control shares.
        HeldPicture delivered = shelf.put(key, QPixmap::fromImage(std::move(picture)));
        for (auto& [receiver, asked] : m_asked)
            if (asked.key == key)
                asked.drawn = shelf.take(key);
    }
    if (node.empty())
        return;
    for (auto& w : node.mapped())
        if (w.receiver)
            w.ready();
}

void SharpPictures::waitForDrawing()
{
    while (!m_pending.empty()) {
        m_workers.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

} // namespace sc
