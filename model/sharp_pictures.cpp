#include "model/sharp_pictures.h"

#include <QCoreApplication>

#include <algorithm>

namespace sc {

namespace {

QString cacheKey(const std::string& resource, QSize pixels)
{
    return QStringLiteral("%1@%2x%3").arg(QString::fromStdString(resource)).arg(pixels.width()).arg(pixels.height());
}

constexpr int budgetKilobytes = 256 * 1024;

} // namespace

SharpPictures::SharpPictures(PictureDrawing drawing, QObject* parent) : QObject(parent), m_drawing(std::move(drawing))
{
    m_drawn.setMaxCost(budgetKilobytes);
    // One worker: the drawings are short, and the user-interface thread keeps the other core.
    m_workers.setMaxThreadCount(1);
}

SharpPictures::~SharpPictures()
{
    m_workers.waitForDone();
}

QImage SharpPictures::find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready)
{
    if (!m_drawing || resource.empty() || pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > largestPixels
        || m_undrawable.contains(resource))
        return {};
    const QString key = cacheKey(resource, pixels);
    if (const QImage* drawn = m_drawn.object(key))
        return *drawn;
    auto [waiting, first] = m_pending.try_emplace(key);
    auto& waiters = waiting->second;
    if (std::ranges::none_of(waiters, [&](const Waiter& w) { return w.receiver == receiver; }))
        waiters.push_back({receiver, std::move(ready)});
    if (first) {
        m_workers.start([this, key, resource, pixels, drawing = m_drawing] {
            const QImage picture = drawing(resource, pixels);
            QMetaObject::invokeMethod(this, [this, key, resource, picture] { deliver(key, resource, picture); }, Qt::QueuedConnection);
        });
    }
    return {};
}

void SharpPictures::deliver(const QString& key, const std::string& resource, const QImage& picture)
{
    auto node = m_pending.extract(key);
    if (picture.isNull()) {
        m_undrawable.insert(resource); // the waiters keep the enlarged bitmap
        return;
    }
    m_drawn.insert(key, new QImage(picture), int(picture.sizeInBytes() / 1024) + 1);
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
