/*
 * Shows a label's caption with the lines chosen once at construction, at the stored size and the
 * page's dpi, and sets them anew at the widget's current font, width and zoom. The layout is built
 * lazily by whichever of lines() or paintEvent needs it first. It is dropped on a resize or a font
 * change, so the next use rebuilds it. Painting passes m_pixels two drawers and a look keyed on
 * caption, font, zoom and colours.
 */
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/label_layout.h"

#include <QFontInfo>
#include <QPainter>

namespace sc {

LabelWidget::LabelWidget(const Control& c, int dpi, QWidget* parent, SharpPictures* sharp)
    : QWidget(parent), m_control(c), m_caption(QString::fromStdString(c.caption)), m_lines(labelLines(c, dpi)),
      m_pixels(this, sharp)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(spokenCaption(m_caption));
}

void LabelWidget::resizeEvent(QResizeEvent*)
{
    // Reset before the empty-caption return, so an empty label never keeps a stale layout.
    m_layout.reset();
    // Text cut off at the edge can still be read whole, in a tooltip.
    if (m_caption.isEmpty())
        return;
    // The stored lines are set again rather than rewrapped at the new width, so the breaks stay
    // where they were.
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
    // Passing m_lines lets blanked private-use marks read back as the marks themselves.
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
    p.setClipRect(rect());
    const QFont shown = font();
    const CaptionLook look{m_caption, shown.key(), zoomOf(this), palette().color(QPalette::Window),
                           palette().color(QPalette::WindowText)};
    // Ink lies within the lines' boxes but for what the emboldening and antialiasing add.
    const qreal margin = QFontInfo(shown).pixelSize() / 12.0 + 2;
    // For example, a 24-pixel face gives a margin of 24/12 + 2 = 4 pixels on each side.
    const QRect area = m_layout->boundingRect().adjusted(-margin, -margin, margin, margin).toAlignedRect();
    m_pixels.paint(
        p, area, look, [this](QPainter& q) { drawCaption(q, *m_layout, QPointF(0, 0)); },
        [lines = m_lines, shown, width = width(), zoom = look.zoom](QPainter& q) {
            drawCaption(q, *layoutLines(lines, shown, width, zoom), QPointF(0, 0));
        });
}

QWidget* buildLabel(BuildContext& ctx, const Control& c, QWidget* parent)
{
    return new LabelWidget(c, ctx.metrics.dpi(), parent, ctx.sharp);
}

void stockLabel(const Control&, const WindowMetrics&, StockWidget& w)
{
    w.wordWrap = true;
}

} // namespace sc
