// Callouts of the line drawings: a caption beside the drawing and a leader line from the caption
// to the part it names, ending in a dot on the part.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QString>

namespace sc {

enum class CaptionSide { Left, Right }; // where the caption stands relative to the drawing

// Draws `text` centred on `anchor.y()`, ending (Left) or starting (Right) at `anchor.x()`, and a
// leader from there through `path`; the dot marks the part at the path's last point.
void callout(QPainter& p, QPoint anchor, CaptionSide side, const QString& text, std::initializer_list<QPoint> path);

} // namespace sc
