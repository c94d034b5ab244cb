#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/keyboard_focus.h"
#include "model/picture_source.h"

#include <QPainter>
#include <qdrawutil.h>

namespace sc {

GraphicalButtonWidget::GraphicalButtonWidget(const Control& c, QImage picture, QWidget* parent)
    : QAbstractButton(parent), m_control(c), m_picture(QPixmap::fromImage(std::move(picture)))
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
    if (!m_picture.isNull()) {
        const QSize s = m_picture.deviceIndependentSize().toSize();
        const QPoint at((width() - s.width()) / 2 + (pressed ? 1 : 0), (height() - s.height()) / 2 + (pressed ? 1 : 0));
        p.drawPixmap(at, m_picture);
    }
    qDrawWinButton(&p, rect(), palette(), pressed, nullptr);
    drawFocusMark(p, this, rect().adjusted(4, 4, -4, -4));
}

QWidget* buildGraphicalButton(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new GraphicalButtonWidget(c, decodePicture(c.picture), parent);
    QObject::connect(w, &QAbstractButton::clicked, w, [sink = ctx.sink, &c] { sink(c, "Click"); });
    return w;
}

} // namespace sc
