#include "model/shown_pictures.h"

#include "model/event_guard.h"
#include "model/picture_source.h"
#include "model/sharp_pictures.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <set>
#include <utility>

namespace sc {
namespace {

PictureShelf& shown()
{
    static PictureShelf pictures(recentlyShownBudgetBytes);
    return pictures;
}

QString shelfKey(const std::string& resource, QSize size)
{
    return QStringLiteral("%1@%2x%3").arg(QString::fromStdString(resource)).arg(size.width()).arg(size.height());
}

} // namespace

HeldPicture shownPicture(const std::string& resource, QSize size, QImage decoded)
{
    if (resource.empty())
        return {};
    const QString key = shelfKey(resource, size);
    if (HeldPicture kept = shown().take(key); !kept.isNull())
        return kept;
    // The picture at its stored size lives only until it is scaled: it is never held beside the shown one.
    // Asked for while painting, where no exception may go: one that does not decode is reported
    // once and shows blank.
    static std::set<std::string> undecodable;
    if (undecodable.contains(resource))
        return {};
    if (decoded.isNull() && !guarded("showing a picture", [&] { decoded = decodePicture(resource); })) {
        undecodable.insert(resource);
        return {};
    }
    if (size.isValid())
        decoded = decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(std::move(decoded));
    if (picture.isNull())
        return {};
    return shown().put(key, std::move(picture));
}

qint64 recentlyShownBytes()
{
    return shown().unheldBytes();
}

void letGoOfRecentlyShown()
{
    shown().letGoOfUnheld();
}

qreal devicePixelRatioOf(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine && engine->paintDevice() ? engine->paintDevice() : painter.device();
    return target->devicePixelRatioF();
}

void ShownPicture::show(QSize device, const std::string& resource, const QImage* own, bool sharper, QImage decoded)
{
    if (!m_held.isNull() && m_device == device && !m_standIn)
        return;
    const std::string source = own ? pictureSource(*own).toStdString() : resource;
    auto repaint = [control = m_control] {
        if (auto* w = qobject_cast<QWidget*>(control.data()))
            w->update();
    };
    if (sharper && m_sharp && m_sharp->draws(source, device)) {
        if (HeldPicture drawn = m_sharp->find(source, device, m_control, repaint); !drawn.isNull())
            return hold(std::move(drawn), device); // the drawing's own pixels, shared with every control showing them
        if (m_held.isNull()) // nothing on screen yet: the stored pixels stand in
            m_held = own ? HeldPicture(QPixmap::fromImage(*own)) : shownPicture(resource, {}, std::move(decoded));
        return standIn(device);
    }
    // A step to another size of a picture already on screen: scaling the stored picture (and
    // unpacking it again) would hold up the step, so it is done on the worker meanwhile.
    if (!own && !m_held.isNull() && m_sharp && device.isValid()) {
        const QString key = shelfKey(resource, device);
        if (HeldPicture kept = shown().take(key); !kept.isNull()) {
            m_sharp->forget(m_control);
            return hold(std::move(kept), device);
        }
        if (m_sharp->makes(key)) {
            HeldPicture scaled = m_sharp->make(
                shown(), key,
                [resource, device]() -> QImage {
                    try {
                        return decodePicture(resource).scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                    } catch (const std::exception&) { // shown here as it is, the decode's fault reported on this side
                        return {};
                    }
                },
                m_control, repaint);
            return scaled.isNull() ? standIn(device) : hold(std::move(scaled), device);
        }
    }
    if (m_sharp)
        m_sharp->forget(m_control);
    if (own) // set at run time: this control's own
        m_held = own->isNull() ? HeldPicture()
                               : HeldPicture(QPixmap::fromImage(device.isValid() ? own->scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : *own));
    else // the stored picture, shared with any other control showing it at this size
        m_held = shownPicture(resource, device, std::move(decoded));
    m_device = device;
    m_standIn = false;
}

void ShownPicture::hold(HeldPicture picture, QSize device)
{
    m_held = std::move(picture);
    m_device = device;
    m_standIn = false;
}

void ShownPicture::standIn(QSize device)
{
    m_device = device;
    m_standIn = true;
}

void ShownPicture::draw(QPainter& painter, QPoint at) const
{
    const QPixmap& pixels = m_held.pixels();
    if (pixels.isNull())
        return;
    const QSize device = m_device.isValid() ? m_device : pixels.size();
    painter.drawPixmap(QRectF(at, QSizeF(device) / devicePixelRatioOf(painter)), pixels, QRectF(pixels.rect()));
}

void ShownPicture::reset()
{
    m_held.reset();
    m_device = {};
    m_standIn = false;
    if (m_sharp)
        m_sharp->forget(m_control);
}

} // namespace sc
