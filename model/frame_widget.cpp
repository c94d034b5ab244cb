#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/label_layout.h"

#include <QPainter>
#include <QTextLayout>
#include <qdrawutil.h>

namespace sc {

FrameWidget::FrameWidget(const Control& c, QWidget* parent) : QWidget(parent), m_control(c)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QString::fromStdString(c.caption));
}

void FrameWidget::resizeEvent(QResizeEvent*)
{
    // The caption stands on the top edge from x = 9; past the frame's width it is cut off.
    const QString caption = QString::fromStdString(m_control.caption);
    const bool cutOff = 9 + QFontMetricsF(font()).horizontalAdvance(caption) > width();
    setToolTip(cutOff ? unmarkedCaption(caption) : QString());
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor back = palette().color(QPalette::Window);
    p.fillRect(rect(), back);
    const QFontMetrics fm(font());
    const int mid = fm.height() / 2;
    // Etched: a dark line with a light one beside it, as the classic group box.
    qDrawShadeRect(&p, QRect(0, mid, width(), height() - mid), palette(), true, 1, 0);
    const QString caption = QString::fromStdString(m_control.caption);
    if (caption.isEmpty())
        return;
    const QRect text(8, 0, fm.horizontalAdvance(caption) + 2, fm.height());
    p.fillRect(text, back);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    if (font().weight() >= QFont::DemiBold) {
        // A bold caption large enough to be drawn as outlines is widened as labels' are; the
        // same single line, set from the same corner, gives the glyphs drawText placed.
        QTextLayout layout(caption, font(), this);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setNumColumns(int(caption.size()));
        layout.endLayout();
        emboldenLargeGlyphs(p, layout, text.adjusted(1, 0, 0, 0).topLeft());
    }
}

PictureBoxWidget::PictureBoxWidget(const Control& c, QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromStdString(c.fullName().text()));
}

void PictureBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
}

QWidget* buildFrame(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new FrameWidget(c, parent);
    buildControls(ctx, c.children, w);
    return w;
}

QWidget* buildPictureBox(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new PictureBoxWidget(c, parent);
    buildControls(ctx, c.children, w);
    return w;
}

} // namespace sc
