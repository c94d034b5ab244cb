#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/keyboard_focus.h"
#include "model/picture_source.h"
#include "model/shown_pictures.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace sc {

GraphicalButtonWidget::GraphicalButtonWidget(const Control& c, QImage picture, QWidget* parent, SharpPictures* sharp)
    : QAbstractButton(parent), m_control(c), m_sharp(sharp), m_source(std::move(picture)), m_picture(QPixmap::fromImage(m_source))
{
    setFocusPolicy(Qt::StrongFocus);
    watchKeyboardUse();
}

GraphicalButtonWidget::~GraphicalButtonWidget()
{
    m_picture = QPixmap();
    if (m_sharp)
        m_sharp->releaseUnshown();
}

// At the stored size the picture itself; larger, drawn afresh for the device pixels it covers
// (the enlarged picture stands in until that is ready). Device pixels either way: it is drawn
// into the rectangle it covers.
QPixmap GraphicalButtonWidget::pictureAt(QSize logical, qreal dpr)
{
    const QSize device = (QSizeF(logical) * dpr).toSize();
    m_pictureFinal = device == m_source.size();
    if (m_pictureFinal)
        return QPixmap::fromImage(m_source);
    QPixmap drawn;
    if (m_sharp && device.width() > m_source.width()) {
        QPointer<GraphicalButtonWidget> self(this);
        drawn = m_sharp->find(pictureSource(m_source).toStdString(), device, this, [self] {
            if (self)
                self->update();
        });
    }
    m_pictureFinal = !drawn.isNull();
    return m_pictureFinal ? drawn : QPixmap::fromImage(m_source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void GraphicalButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isDown();
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The picture is drawn unmasked at its own size, centred; pressed shifts it like the edge.
    if (!m_source.isNull()) {
        const double zoom = zoomOf(this);
        const QSize s = (QSizeF(m_source.size()) * zoom).toSize();
        const qreal dpr = devicePixelRatioOf(p);
        if (!m_pictureFinal || m_picture.size() != (QSizeF(s) * dpr).toSize()) {
            m_picture = pictureAt(s, dpr);
            if (m_sharp) // the size it showed before may be shown by none now
                m_sharp->releaseUnshown();
        }
        const QPoint at((width() - s.width()) / 2 + (pressed ? 1 : 0), (height() - s.height()) / 2 + (pressed ? 1 : 0));
        p.drawPixmap(QRect(at, s), m_picture);
    }
    qDrawWinButton(&p, rect(), palette(), pressed, nullptr);
    drawFocusMark(p, this, rect().adjusted(4, 4, -4, -4));
}

QWidget* buildGraphicalButton(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new GraphicalButtonWidget(c, decodePicture(c.picture), parent, ctx.sharp);
    QObject::connect(w, &QAbstractButton::clicked, w, [sink = ctx.sink, &c] { sink(c, "Click"); });
    return w;
}

// A QPushButton whose icon is the picture at its own size.
void plainGraphicalButton(const Control& c, const WindowMetrics&, PlainWidget& w)
{
    w.picture = QString::fromStdString(c.picture);
    w.iconSize = storedPictureSize(c.picture);
}

} // namespace sc
