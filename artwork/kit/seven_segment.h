// Seven-segment LED digits: which segments each character lights and where they lie, drawn as
// a line drawing (stroked segments) or as a lit display window (bars, unlit ones dimly).
#pragma once

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <array>
#include <bitset>

namespace sc::kit {

// Segments in the order a b c d e f g: top, upper right, lower right, bottom, lower left,
// upper left, middle.
using Segments = std::bitset<7>;
inline const Segments allSegments{0b1111111};

// Which segments a character lights: the digits, '-', ' ', and the letters r, P and d.
Segments segmentsOf(QChar c);

// A digit's segments as centre lines: the outline's edges and its middle row, each segment
// stopping `gap` short of the segments it meets.
struct DigitOutline {
    qreal left, top, right, bottom, middle;
};
std::array<QLineF, 7> segmentLines(const DigitOutline& d, qreal gap);

// The lit segments stroked with the painter's pen.
void strokeDigit(QPainter& p, const DigitOutline& d, qreal gap, Segments lit = allSegments);

// A dark display window with one cell per character of `text`; lit segments in `lit`, the
// others a dim shade of it.
void drawSevenSegmentWindow(QPainter& p, const QRectF& window, const QString& text, const QColor& lit);

} // namespace sc::kit
