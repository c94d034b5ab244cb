#include "control_widgets.h"
#include "picture_source.h"
#include "picture_words.h"

#include <QMouseEvent>
#include <QPainter>

namespace sc {

ImageWidget::ImageWidget(const Control& c, QImage picture, EventSink sink, QWidget* parent)
    : QWidget(parent), m_control(c), m_sink(std::move(sink)), m_picture(std::move(picture))
{
    setAccessibleName(QString::fromStdString(c.fullName().text()));
    describePicture();
}

void ImageWidget::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    describePicture();
    update();
}

// A picture with words is announced by them; one without keeps the name it has.
void ImageWidget::describePicture()
{
    const PictureWords words = attachedWords(m_picture);
    if (words.empty())
        return;
    setAccessibleName(words.name);
    setAccessibleDescription(words.description);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (!m_control.stretch) {
        p.drawImage(0, 0, m_picture);
        return;
    }
    // Scale once per size and screen; repainting only blits. Separate factors: never letterboxed.
    const qreal dpr = devicePixelRatioF();
    const QSize target = (QSizeF(size()) * dpr).toSize();
    if (m_scaled.isNull() || m_scaled.size() != target) {
        m_scaled = QPixmap::fromImage(m_picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(dpr);
    }
    p.drawPixmap(0, 0, m_scaled);
}

void ImageWidget::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
    e->accept();
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) {
        m_pressed = false;
        m_sink(m_control, "Click");
        return; // the handler may have unloaded this window
    }
    m_pressed = false;
}

QWidget* buildImage(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new ImageWidget(c, decodePicture(c.picture), ctx.sink, parent);
    if (w->accessibleDescription().isEmpty() && !ctx.window.caption.empty()) // else named after its page
        w->setAccessibleName(QString::fromStdString(ctx.window.caption));
    return w;
}

// Stretched, the picture fills the stored box; otherwise the box takes the picture's own size.
QRect placeImage(const WindowMetrics& metrics, const Control& c, const QWidget* w)
{
    QRect r = metrics.rect(c.left, c.top, c.width, c.height);
    const QImage& picture = static_cast<const ImageWidget*>(w)->picture();
    if (!c.stretch && !picture.isNull())
        r.setSize(metrics.pictureSize(picture.size()));
    return r;
}

} // namespace sc
