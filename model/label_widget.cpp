#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/label_layout.h"

#include <QPainter>

namespace sc {

LabelWidget::LabelWidget(const Control& c, int dpi, QWidget* parent)
    : QWidget(parent), m_control(c), m_caption(QString::fromStdString(c.caption)), m_lines(labelLines(c, dpi))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(spokenCaption(m_caption));
}

void LabelWidget::resizeEvent(QResizeEvent*)
{
    m_layout.reset();
    // Text cut off at the edge can still be read whole, in a tooltip.
    if (m_caption.isEmpty())
        return;
    m_layout = layoutLines(m_lines, font(), width(), zoomOf(this));
    setToolTip(isCutOff(*m_layout, QPointF(0, 0), size()) ? unmarkedCaption(m_caption) : QString());
}

void LabelWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) // a new zoom: the same lines, set at the new size
        m_layout.reset();
    QWidget::changeEvent(e);
}

QStringList LabelWidget::lines()
{
    if (!m_layout)
        m_layout = layoutLines(m_lines, font(), width(), zoomOf(this));
    return linesOf(*m_layout, m_lines);
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (m_caption.isEmpty())
        return;
    if (!m_layout)
        m_layout = layoutLines(m_lines, font(), width(), zoomOf(this));
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(rect());
    drawCaption(p, *m_layout, QPointF(0, 0));
}

QWidget* buildLabel(BuildContext& ctx, const Control& c, QWidget* parent)
{
    return new LabelWidget(c, ctx.metrics.dpi(), parent);
}

void stockLabel(const Control&, const WindowMetrics&, StockWidget& w)
{
    w.wordWrap = true;
}

} // namespace sc
