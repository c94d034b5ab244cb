// The three card diagrams, drawn at their stored pixel sizes.
#pragma once

#include <QImage>

namespace sc::cardart {

// The encoder's A and B pulse trains, 271 x 140. Not inverted: A leads B by a quarter period;
// inverted: B is the inverse of that, so it leads A.
QImage pulseDiagram(bool phaseBInverted);

// Speed command and motor speed against time with the ramp times ta and td, 445 x 245.
QImage rampDiagram();

} // namespace sc::cardart
