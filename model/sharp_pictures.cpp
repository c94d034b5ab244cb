#include "model/sharp_pictures.h"

#include <QCoreApplication>

#include <algorithm>

namespace sc {

namespace {

QString cacheKey(const std::string& resource, QSize pixels)
{
    return QStringLiteral("%1@%2x%3").arg(QString::fromStdString(resource)).arg(pixels.width()).arg(pixels.height());
}

qint64 bytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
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

QPixmap SharpPictures::find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready)
{
    if (!m_drawing || resource.empty() || pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPixels
        || m_undrawable.contains(resource))
        return {};
    const QString key = cacheKey(resource, pixels);
    if (auto kept = m_kept.find(key); kept != m_kept.end()) {
        kept->second.lastShown = ++m_clock;
        m_asked.erase(receiver);
        return kept->second.picture;
    }
    m_asked[receiver] = {receiver, key};
    auto [waiting, first] = m_pending.try_emplace(key);
    auto& waiters = waiting->second;
    if (std::ranges::none_of(waiters, [&](const Waiter& w) { return w.receiver == receiver; }))
        waiters.push_back({receiver, std::move(ready)});
    if (first) {
        m_workers.start([this, key, resource, pixels, drawing = m_drawing] {
            QImage picture = drawing(resource, pixels);
            QMetaObject::invokeMethod(
                this, [this, key, resource, picture = std::move(picture)]() mutable { deliver(key, resource, std::move(picture)); },
                Qt::QueuedConnection);
        });
    }
    return {};
}

void SharpPictures::deliver(const QString& key, const std::string& resource, QImage picture)
{
    auto node = m_pending.extract(key);
    if (picture.isNull()) {
        m_undrawable.insert(resource); // the waiters keep the enlarged bitmap
        return;
    }
    // Converted in place: the drawing's buffer becomes the one every control shares.
    m_kept[key] = {QPixmap::fromImage(std::move(picture)), ++m_clock};
    if (node.empty())
        return;
    for (auto& w : node.mapped())
        if (w.receiver)
            w.ready();
}

// Held by a control, or asked for by one that has not picked it up yet.
std::set<QString> SharpPictures::shownKeys() const
{
    std::set<QString> keys;
    for (const auto& [key, kept] : m_kept)
        if (!kept.picture.isDetached())
            keys.insert(key);
    for (const auto& [receiver, asked] : m_asked)
        if (asked.receiver)
            keys.insert(asked.key);
    return keys;
}

void SharpPictures::releaseUnshown()
{
    std::erase_if(m_asked, [](const auto& asked) { return !asked.second.receiver; });
    const std::set<QString> shown = shownKeys();
    std::vector<std::map<QString, Kept>::iterator> unshown;
    qint64 bytes = 0;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
        if (!shown.contains(it->first)) {
            unshown.push_back(it);
            bytes += bytesOf(it->second.picture);
        }
    std::ranges::sort(unshown, {}, [](const auto& it) { return it->second.lastShown; });
    for (auto it : unshown) {
        if (bytes <= unshownBudgetBytes)
            break;
        bytes -= bytesOf(it->second.picture);
        m_kept.erase(it);
    }
}

qint64 SharpPictures::keptBytes() const
{
    qint64 bytes = 0;
    for (const auto& [key, kept] : m_kept)
        bytes += bytesOf(kept.picture);
    return bytes;
}

qint64 SharpPictures::unshownBytes() const
{
    const std::set<QString> shown = shownKeys();
    qint64 bytes = 0;
    for (const auto& [key, kept] : m_kept)
        if (!shown.contains(key))
            bytes += bytesOf(kept.picture);
    return bytes;
}

void SharpPictures::waitForDrawing()
{
    while (!m_pending.empty()) {
        m_workers.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

} // namespace sc
