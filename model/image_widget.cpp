#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/picture_source.h"
#include "model/picture_words.h"
#include "model/shown_pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace sc {

ImageWidget::ImageWidget(const Control& c, EventSink sink, QWidget* parent, SharpPictures* sharp, QImage decoded)
    : QWidget(parent), m_control(c), m_sink(std::move(sink)), m_shown(this, sharp), m_decoded(std::move(decoded))
{
    setAccessibleName(QString::fromStdString(c.fullName().text()));
    describePicture();
}

ImageWidget::~ImageWidget() = default;

QImage ImageWidget::picture() const
{
    if (!m_picture)
        m_picture = m_decoded.isNull() ? decodePicture(m_control.picture) : m_decoded;
    return *m_picture;
}

QSize ImageWidget::pictureSize() const
{
    return m_picture ? m_picture->size() : storedPictureSize(m_control.picture);
}

void ImageWidget::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_decoded = QImage();
    m_shown.reset();
    describePicture();
    update();
}

// A picture with words is announced by them; one without keeps the name it has.
void ImageWidget::describePicture()
{
    // The stored picture's words are known without decoding it.
    const PictureWords words = m_picture ? attachedWords(*m_picture) : pictureWords(m_control.picture);
    if (words.empty())
        return;
    setAccessibleName(words.name);
    setAccessibleDescription(words.description);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // What is painted on, not the screen: a render into a high-density image counts too.
    const qreal dpr = devicePixelRatioOf(p);
    // Scaled once per size and screen, in device pixels; repainting only blits. Separate factors:
    // never letterboxed.
    const QSize target = m_control.stretch ? (QSizeF(size()) * dpr).toSize() : QSize();
    // More device pixels than the stored size gives: drawn afresh, once that is ready.
    const bool larger = target.isValid() && zoomOf(this) * dpr > 1.001;
    m_shown.show(target, m_control.picture, m_picture ? &*m_picture : nullptr, larger, std::move(m_decoded));
    m_decoded = QImage(); // decoded once, for the first showing
    if (target.isValid())
        m_shown.draw(p);
    else if (!m_shown.isNull())
        p.drawPixmap(0, 0, m_shown.pixels());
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
    // Its header is read now, so a picture that is not there fails the build. A shown picture is
    // decoded with it (the header's read unpacks it anyway); a hidden one, such as the title
    // screen's seven animation frames, only when first shown, after the window's first paint.
    QImage decoded;
    if (c.visible)
        decoded = checkPictureForBuild(c.picture);
    else
        checkPictureHeaderForBuild(c.picture);
    auto* w = new ImageWidget(c, ctx.sink, parent, ctx.sharp, std::move(decoded));
    if (w->accessibleDescription().isEmpty() && !ctx.window.caption.empty()) // else named after its page
        w->setAccessibleName(QString::fromStdString(ctx.window.caption));
    return w;
}

// Stretched, the picture fills the stored box; otherwise the box takes the picture's own size.
QRect placeImage(const WindowMetrics& metrics, const Control& c, const QWidget* w)
{
    QRect r = metrics.rect(c.left, c.top, c.width, c.height);
    const QSize picture = static_cast<const ImageWidget*>(w)->pictureSize();
    if (!c.stretch && picture.isValid())
        r.setSize(metrics.pictureSize(picture));
    return r;
}

// A QLabel with a pixmap; unstretched, it takes the picture's own size, as the course shows it.
void stockImage(const Control& c, const WindowMetrics&, StockWidget& w)
{
    w.picture = QString::fromStdString(c.picture);
    w.scaled = c.stretch;
    if (!c.stretch)
        w.geometry.setSize(storedPictureSize(c.picture));
}

} // namespace sc
