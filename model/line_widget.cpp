#include "appearance.h"
#include "control_widgets.h"

#include <QPainter>

namespace sc {

// The widget is exactly the pixels the pen covers: from the first end point to the second,
// both included, BorderWidth pixels across, centred on the stored coordinate.
LineWidget::LineWidget(const Control& c, QWidget* parent, int dpi) : QWidget(parent)
{
    const int x1 = twipsToPx(std::min(c.x1, c.x2), dpi), x2 = twipsToPx(std::max(c.x1, c.x2), dpi);
    const int y1 = twipsToPx(std::min(c.y1, c.y2), dpi), y2 = twipsToPx(std::max(c.y1, c.y2), dpi);
    const int w = std::max(1, c.borderWidth);
    const int before = (w - 1) / 2;
    QRect r(QPoint(x1, y1), QPoint(x2, y2));
    if (y1 == y2)
        r.adjust(0, -before, 0, w - 1 - before);
    else if (x1 == x2)
        r.adjust(-before, 0, w - 1 - before, 0);
    setGeometry(r);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), resolveColour(sys(8), palette()));
}

} // namespace sc
