#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/keyboard_focus.h"
#include "model/picture_source.h"
#include "model/shown_pictures.h"

#include <QPainter>
#include <qdrawutil.h>


namespace sc {

GraphicalButtonWidget::GraphicalButtonWidget(const Control& c, QWidget* parent, SharpPictures* sharp, QImage decoded)
    : QAbstractButton(parent), m_control(c), m_stored(storedPictureSize(c.picture)), m_shown(this, sharp), m_decoded(std::move(decoded))
{
    setFocusPolicy(Qt::StrongFocus);
    watchKeyboardUse();
}

void GraphicalButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const bool pressed = isDown();
    p.fillRect(rect(), palette().color(QPalette::Window));
    // The picture is drawn unmasked at its own size, centred; pressed shifts it like the edge.
    if (m_stored.isValid()) {
        const QSize s = (QSizeF(m_stored) * zoomOf(this)).toSize();
        // At the stored size the picture itself (shared by every page's button); larger, drawn
        // afresh for the device pixels it covers. Device pixels either way: drawn into the
        // rectangle it covers.
        const QSize device = (QSizeF(s) * devicePixelRatioOf(p)).toSize();
        m_shown.show(device == m_stored ? QSize() : device, m_control.picture, nullptr, device.width() > m_stored.width(),
                     std::move(m_decoded));
        m_decoded = QImage();
        const QPoint at((width() - s.width()) / 2 + (pressed ? 1 : 0), (height() - s.height()) / 2 + (pressed ? 1 : 0));
        if (!m_shown.isNull())
            p.drawPixmap(QRect(at, s), m_shown.pixels());
    }
    qDrawWinButton(&p, rect(), palette(), pressed, nullptr);
    drawFocusMark(p, this, rect().adjusted(4, 4, -4, -4));
}

QWidget* buildGraphicalButton(BuildContext& ctx, const Control& c, QWidget* parent)
{
    // Decoded when first shown (one decode for every page's button); a picture that is not there,
    // or does not decode at its first build, fails the build.
    auto* w = new GraphicalButtonWidget(c, parent, ctx.sharp, checkPictureForBuild(c.picture, true));
    QObject::connect(w, &QAbstractButton::clicked, w, [sink = ctx.sink, &c] { sink(c, "Click"); });
    return w;
}

// A QPushButton whose icon is the picture at its own size.
void stockGraphicalButton(const Control& c, const WindowMetrics&, StockWidget& w)
{
    w.picture = QString::fromStdString(c.picture);
    w.iconSize = storedPictureSize(c.picture);
}

} // namespace sc
