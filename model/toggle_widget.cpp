#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/keyboard_focus.h"
#include "model/label_layout.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace sc {

ToggleWidget::ToggleWidget(const Control& c, QWidget* parent) : QAbstractButton(parent), m_control(c)
{
    setCheckable(true);
    setAutoExclusive(isOption()); // options form one group per container
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromStdString(c.caption));
    watchKeyboardUse();
}

bool ToggleWidget::isOption() const
{
    return m_control.kind == kind::OptionButton;
}

QRect ToggleWidget::glyphRect() const
{
    const auto metric = isOption() ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
    const auto metricH = isOption() ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
    // The glyph grows with the page like everything else on it.
    const double zoom = zoomOf(this);
    const int w = int(std::lround(style()->pixelMetric(metric, nullptr, this) * zoom));
    const int h = int(std::lround(style()->pixelMetric(metricH, nullptr, this) * zoom));
    return {int(std::lround(zoom)), (height() - h) / 2, w, h};
}

QRect ToggleWidget::captionRect() const
{
    const int left = glyphRect().right() + int(std::lround(5 * zoomOf(this)));
    return {left, 0, std::max(0, width() - left), height()};
}

void ToggleWidget::resizeEvent(QResizeEvent*)
{
    const QRect area = captionRect();
    m_layout = layoutCaption(text(), font(), area.width());
    setToolTip(isCutOff(*m_layout, captionOrigin(), area.size()) ? plainCaption(text()) : QString());
}

// The caption block is centred vertically in the caption area; relative to that area.
QPointF ToggleWidget::captionOrigin() const
{
    const qreal blockHeight = m_layout->lineCount() * lineGrid(font()).step;
    return {0, (captionRect().height() - blockHeight) / 2};
}

void ToggleWidget::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::FontChange)
        m_layout.reset();
    QAbstractButton::changeEvent(e);
}

bool ToggleWidget::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}

void ToggleWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));

    QStyleOptionButton glyph;
    glyph.initFrom(this);
    glyph.rect = glyphRect();
    glyph.state &= ~QStyle::State_HasFocus;
    glyph.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        glyph.state |= QStyle::State_Sunken;
    style()->drawPrimitive(isOption() ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &glyph, &p, this);

    const QRect area = captionRect();
    if (!m_layout)
        m_layout = layoutCaption(text(), font(), area.width());
    const qreal blockHeight = m_layout->lineCount() * lineGrid(font()).step;
    const QPointF origin = area.topLeft() + captionOrigin();
    p.setPen(palette().color(QPalette::WindowText));
    p.save();
    p.setClipRect(area);
    m_layout->draw(&p, origin);
    p.restore();
    const QRect block = QRectF(origin, QSizeF(m_layout->boundingRect().width(), blockHeight)).toAlignedRect();
    drawFocusMark(p, this, block.adjusted(-1, 0, 1, 0) & area);
}

QWidget* buildToggle(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new ToggleWidget(c, parent);
    // A check box raises Click on every change of Value; an option when it becomes selected.
    QObject::connect(w, &QAbstractButton::toggled, w, [sink = ctx.sink, &c](bool on) {
        if (on || c.kind == kind::CheckBox)
            sink(c, "Click");
    });
    return w;
}

} // namespace sc
