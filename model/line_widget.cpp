#include "model/appearance.h"
#include "model/control_widgets.h"

#include <QPainter>

namespace sc {

LineWidget::LineWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::WindowText));
}

QWidget* buildLine(BuildContext&, const Control&, QWidget* parent)
{
    return new LineWidget(parent);
}

// The widget is exactly the pixels the pen covers: from the first end point to the second,
// both included, BorderWidth pixels across, centred on the stored coordinate.
QRect placeLine(const WindowMetrics& metrics, const Control& c, const QWidget*)
{
    const int x1 = metrics.px(std::min(c.x1, c.x2)), x2 = metrics.px(std::max(c.x1, c.x2));
    const int y1 = metrics.px(std::min(c.y1, c.y2)), y2 = metrics.px(std::max(c.y1, c.y2));
    const int w = std::max(1, metrics.lineWidth(c.borderWidth));
    const int before = (w - 1) / 2;
    QRect r(QPoint(x1, y1), QPoint(x2, y2));
    if (y1 == y2)
        r.adjust(0, -before, 0, w - 1 - before);
    else if (x1 == x2)
        r.adjust(-before, 0, w - 1 - before, 0);
    return r;
}

// A QFrame filled with the line's colour, over the same pixels.
void stockLine(const Control& c, const WindowMetrics& metrics, StockWidget& w)
{
    w.geometry = placeLine(metrics, c, nullptr);
    w.background = w.foreground;
    w.foreground.reset();
}

} // namespace sc
