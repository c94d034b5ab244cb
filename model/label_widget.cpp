#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/label_layout.h"

#include <QPainter>

namespace sc {

LabelWidget::LabelWidget(const Control& c, QWidget* parent)
    : QWidget(parent), m_control(c), m_caption(QString::fromStdString(c.caption))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Read aloud without the private-use marks, line breaks as spaces.
    setAccessibleName(plainCaption(m_caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void LabelWidget::resizeEvent(QResizeEvent*)
{
    m_layout.reset();
    // Text cut off at the edge can still be read whole, in a tooltip.
    if (m_caption.isEmpty())
        return;
    m_layout = layoutCaption(m_caption, font(), width());
    setToolTip(isCutOff(*m_layout, QPointF(0, 0), size()) ? plainCaption(m_caption) : QString());
}

void LabelWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange) // a new zoom: laid out afresh at the new size
        m_layout.reset();
    QWidget::changeEvent(e);
}

QStringList LabelWidget::lines() const
{
    return captionLines(m_caption, font(), width());
}

void LabelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (m_caption.isEmpty())
        return;
    if (!m_layout)
        m_layout = layoutCaption(m_caption, font(), width());
    p.setPen(palette().color(QPalette::WindowText));
    p.setClipRect(rect());
    m_layout->draw(&p, QPointF(0, 0));
}

QWidget* buildLabel(BuildContext&, const Control& c, QWidget* parent)
{
    return new LabelWidget(c, parent);
}

void plainLabel(const Control&, const WindowMetrics&, PlainWidget& w)
{
    w.wordWrap = true;
}

} // namespace sc
