/*
 * Draws a caption beside an anchor point and a leader line from the anchor through the given
 * points, ending in a junction dot on the named part.
 */
#include "artwork/overview/callout.h"

#include "artwork/kit/symbols.h"

#include <QFontMetrics>

namespace sc {

void callout(QPainter& p, QPoint anchor, CaptionSide side, const QString& text, std::initializer_list<QPoint> path)
{
    const QFontMetrics fm(p.font());
    const int w = fm.horizontalAdvance(text);
    // Centres the text box on anchor.y(): with ascent 12 and descent 3 the baseline falls at y +
    // 4.
    const int baseline = anchor.y() + (fm.ascent() - fm.descent()) / 2;
    const int textX = side == CaptionSide::Left ? anchor.x() - w - 3 : anchor.x() + 3;
    p.save();
    p.setPen(QPen(Qt::black, 1));
    p.drawText(QPoint(textX, baseline), text);
    QPoint from = anchor;
    for (const QPoint& to : path) {
        p.drawLine(from, to);
        from = to;
    }
    kit::junction(p, from, 1.8);
    p.restore();
}

} // namespace sc
