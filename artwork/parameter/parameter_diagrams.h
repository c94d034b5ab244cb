// The three card diagrams. Their descriptions give every level, edge and text box in pixels, so
// they are drawn with the kit's pixel pen: traces are filled rectangles, not stroked paths.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

namespace sc::cardart {

inline const QColor ink(0, 0, 0);
inline const QColor navy(0, 0, 128);

// The encoder's A and B pulse trains. Not inverted: A leads B by a quarter period;
// inverted: B is the inverse of that, so it leads A.
QImage pulseDiagram(QSize size, bool phaseBInverted);

// Speed command and motor speed against time with the ramp times ta and td.
QImage rampDiagram(QSize size);

} // namespace sc::cardart
