// Shaded side views of the products the splash pictures show: a servo motor lying on its side and
// a servo drive standing upright with its display panel, drawn at any size.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace sc::splash {

// A motor inside box, shaft to the left: shaft, square flange, round body, encoder cover and
// connector. box.height() is the flange's height.
void drawServoMotor(QPainter& p, const QRectF& box, const QColor& bodyColour = QColor(48, 50, 56));

// A drive whose front face is box, seen a little from the right and above (depth to the right):
// heat-sink side, display window with digits, keys, connectors and terminal screws.
void drawServoDrive(QPainter& p, const QRectF& box, const QString& digits);


} // namespace sc::splash
