// Caption layout shared by labels, check boxes and option buttons: left-aligned from the top-left
// corner without margin, CR / LF / CR LF start a new line, lines broken before the first
// character that does not fit (CJK boundaries and spaces preferred, a sign kept with its digits,
// an over-wide Latin word is not broken), spaces at a break hang past the edge, every other space
// drawn; private-use marks show as blank space.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace sc {

// CR LF, a lone CR and a lone LF each become one U+2028.
QString normaliseBreaks(const QString& caption);

// The caption as words for a tooltip or a screen reader: no private-use marks, breaks as LF.
QString plainCaption(const QString& caption);

// Where lines stand: the first baseline and the distance from one line to the next, in pixels.
struct LineGrid {
    qreal baseline;
    qreal step;
};
LineGrid lineGrid(const QFont& font);

// The laid-out caption; lines follow each other at the font's line height.
std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font, qreal width);

// The text of each line as laid out (for tests and tools).
QStringList captionLines(const QString& caption, const QFont& font, qreal width);

// Whether visible text of a laid-out caption, drawn at origin, falls outside a box of that size.
bool isCutOff(const QTextLayout& layout, QPointF origin, QSizeF box);

} // namespace sc
