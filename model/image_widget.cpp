#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/picture_source.h"
#include "model/picture_words.h"
#include "model/shown_pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <stdexcept>

namespace sc {

ImageWidget::ImageWidget(const Control& c, EventSink sink, QWidget* parent, SharpPictures* sharp)
    : QWidget(parent), m_control(c), m_sink(std::move(sink)), m_sharp(sharp)
{
    setAccessibleName(QString::fromStdString(c.fullName().text()));
    describePicture();
}

ImageWidget::~ImageWidget()
{
    setShown(QPixmap());
}

// What it showed before may be shown by no control now: dropped, so that stepping through the
// zoom levels leaves no enlarged or drawn sizes behind beyond the sharp pictures' budget.
void ImageWidget::setShown(QPixmap shown)
{
    m_shown = std::move(shown);
    releaseUnshownPictures();
    if (m_sharp)
        m_sharp->releaseUnshown();
}

QImage ImageWidget::picture() const
{
    if (!m_picture)
        m_picture = decodePicture(m_control.picture);
    return *m_picture;
}

QSize ImageWidget::pictureSize() const
{
    return m_picture ? m_picture->size() : storedPictureSize(m_control.picture);
}

void ImageWidget::setPicture(const QImage& picture)
{
    m_picture = picture;
    setShown(QPixmap());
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
    const bool stale = m_shown.isNull() || (target.isValid() && m_shown.size() != target);
    if (stale || !m_shownFinal) {
        // More device pixels than the stored size gives: drawn afresh, once that is ready.
        const bool larger = target.isValid() && m_sharp && zoomOf(this) * dpr > 1.001;
        QPixmap sharp;
        if (larger) {
            const std::string source = m_picture ? pictureSource(*m_picture).toStdString() : m_control.picture;
            QPointer<ImageWidget> self(this);
            sharp = m_sharp->find(source, target, this, [self] {
                if (self)
                    self->update();
            });
        }
        if (!sharp.isNull())
            setShown(sharp); // the cache's own pixels, shared with every control showing them
        else if (stale && m_picture) // set at run time: this control's own
            setShown(m_picture->isNull() ? QPixmap()
                                         : QPixmap::fromImage(target.isValid() ? m_picture->scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : *m_picture));
        else if (stale) // the stored picture, shared with any other control showing it at this size
            setShown(shownPicture(m_control.picture, target));
        m_shownFinal = !larger || !sharp.isNull();
    }
    if (m_shown.isNull())
        return;
    if (target.isValid())
        drawDevicePixels(p, {}, m_shown);
    else
        p.drawPixmap(0, 0, m_shown);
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
    // Decoded when first shown; its header is read now, so a picture that is not there fails the build.
    if (!c.picture.empty() && !pictureHeaderReads(c.picture))
        throw std::runtime_error("picture " + c.picture + " does not decode");
    auto* w = new ImageWidget(c, ctx.sink, parent, ctx.sharp);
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
void plainImage(const Control& c, const WindowMetrics&, PlainWidget& w)
{
    w.picture = QString::fromStdString(c.picture);
    w.scaled = c.stretch;
    if (!c.stretch)
        w.geometry.setSize(storedPictureSize(c.picture));
}

} // namespace sc
