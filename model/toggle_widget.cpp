/*
 * Paints check boxes and option buttons by hand: a style glyph scaled with the page's zoom, then a
 * caption to its right. The caption's line breaks are worked out once, at the stored size, and
 * cached in m_lines. The layout of those lines at the current zoom is cached in m_layout. Resizing
 * rebuilds that layout, a font change drops it, and painting or shownLines rebuild it when it is
 * missing. A press anywhere in the widget toggles it, and buildToggle turns each toggle into a
 * Click event.
 */
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/keyboard_focus.h"
#include "model/label_layout.h"
#include "model/window_metrics.h"

#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace sc {

ToggleWidget::ToggleWidget(const Control& c, int dpi, QWidget* parent) : QAbstractButton(parent), m_control(c), m_dpi(dpi)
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

QRect ToggleWidget::glyphRect(double zoom, int height) const
{
    const auto metric = isOption() ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
    const auto metricH = isOption() ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
    // The glyph grows with the page like everything else on it.
    const int w = int(std::lround(style()->pixelMetric(metric, nullptr, this) * zoom));
    const int h = int(std::lround(style()->pixelMetric(metricH, nullptr, this) * zoom));
    // The glyph is inset one zoomed pixel from the left and centred vertically. For example, a
    // 13-pixel metric at zoom 2 gives a 26 by 26 glyph at x 2 and y (height - 26) / 2.
    return {int(std::lround(zoom)), (height - h) / 2, w, h};
}

QRect ToggleWidget::glyphRect() const
{
    return glyphRect(zoomOf(this), height());
}

QRect ToggleWidget::captionRect(double zoom, QSize size) const
{
    // The caption starts five zoomed pixels right of the glyph. Its width is clamped at zero, so a
    // control narrower than the glyph gets an empty caption area rather than a negative one.
    const int left = glyphRect(zoom, size.height()).right() + int(std::lround(5 * zoom));
    return {left, 0, std::max(0, size.width() - left), size.height()};
}

QRect ToggleWidget::captionRect() const
{
    return captionRect(zoomOf(this), size());
}

// The lines of the stored size, which every zoom shows (see labelLines).
const QStringList& ToggleWidget::lines()
{
    // Wrapped at zoom 1 against the stored rectangle, so the line breaks are the same at every
    // zoom and only their layout changes.
    if (!m_lines) {
        const WindowMetrics stored(m_dpi);
        const QRect box = stored.rect(m_control.left, m_control.top, m_control.width, m_control.height);
        m_lines = captionLines(text(), stored.font(m_control.font.value_or(Font{})), captionRect(1.0, box.size()).width());
    }
    return *m_lines;
}

QStringList ToggleWidget::shownLines()
{
    if (!m_layout)
        m_layout = layoutLines(lines(), font(), captionRect().width(), zoomOf(this));
    return linesOf(*m_layout, lines());
}

void ToggleWidget::resizeEvent(QResizeEvent*)
{
    const QRect area = captionRect();
    m_layout = layoutLines(lines(), font(), area.width(), zoomOf(this));
    // The tooltip carries the whole caption only while the laid-out block does not fit the caption
    // area.
    setToolTip(isCutOff(*m_layout, captionOrigin(), area.size()) ? unmarkedCaption(text()) : QString());
}

// The caption block is centred vertically in the caption area; relative to that area.
QPointF ToggleWidget::captionOrigin() const
{
    // Relies on m_layout being set: resizeEvent and paintEvent both build it before calling this.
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
    // The whole widget is the hit area, so a click on the caption toggles it as well as one on the
    // glyph.
    return rect().contains(pos);
}

void ToggleWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));

    QStyleOptionButton glyph;
    glyph.initFrom(this);
    glyph.rect = glyphRect();
    // The glyph draws no focus itself; the focus mark goes around the caption block below.
    glyph.state &= ~QStyle::State_HasFocus;
    glyph.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown())
        glyph.state |= QStyle::State_Sunken;
    style()->drawPrimitive(isOption() ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &glyph, &p, this);

    const QRect area = captionRect();
    if (!m_layout)
        m_layout = layoutLines(lines(), font(), area.width(), zoomOf(this));
    const qreal blockHeight = m_layout->lineCount() * lineGrid(font()).step;
    const QPointF origin = area.topLeft() + captionOrigin();
    p.setPen(palette().color(QPalette::WindowText));
    p.save();
    p.setClipRect(area);
    drawCaption(p, *m_layout, origin);
    p.restore();
    const QRect block = QRectF(origin, QSizeF(m_layout->boundingRect().width(), blockHeight)).toAlignedRect();
    // The mark is widened by a pixel on each side and clipped to the caption area.
    drawFocusMark(p, this, block.adjusted(-1, 0, 1, 0) & area);
}

QWidget* buildToggle(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new ToggleWidget(c, ctx.metrics.dpi(), parent);
    // A check box raises Click on every change of Value; an option when it becomes selected.
    QObject::connect(w, &QAbstractButton::toggled, w, [sink = ctx.sink, &c](bool on) {
        if (on || c.kind == kind::CheckBox)
            sink(c, "Click");
    });
    return w;
}

} // namespace sc
