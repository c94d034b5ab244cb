// Caption layout shared by labels, check boxes and option buttons: left-aligned from the top-left
// corner without margin, CR / LF / CR LF start a new line, lines broken before the first
// character that does not fit (CJK boundaries and spaces preferred, an over-wide Latin word
// is not broken), every space drawn.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace sc {

// CR LF, a lone CR and a lone LF each become one U+2028, the only break QTextLayout honours.
QString normaliseBreaks(const QString& caption);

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

} // namespace sc
