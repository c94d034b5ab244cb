// Caption layout shared by labels, check boxes and option buttons: left-aligned from the top-left
// corner without margin, CR / LF / CR LF start a new line, lines broken before the first
// character that does not fit (CJK boundaries and spaces preferred, a sign kept with its digits,
// an over-wide Latin word is not broken), spaces at a break hang past the edge, every other space
// drawn; private-use marks show as blank space.
#pragma once

#include "model/page_description.h"

#include <QFont>
#include <QPainter>
#include <QString>
#include <QTextLayout>

#include <memory>

namespace sc {

// CR LF, a lone CR and a lone LF each become one U+2028.
QString normaliseBreaks(const QString& caption);

// The caption as words for a tooltip or a screen reader: no private-use marks, breaks as LF.
QString unmarkedCaption(const QString& caption);

// The caption as a screen reader's name: every run of spaces or line breaks and every
// private-use mark read as one space, trimmed ("1\uE775在位置" is "1 在位置").
QString spokenCaption(const QString& caption);

// Where lines stand: the first baseline and the distance from one line to the next, in pixels.
struct LineGrid {
    qreal baseline;
    qreal step;
};
LineGrid lineGrid(const QFont& font);

// The text of each line of the caption wrapped at that font and width (marks kept).
QStringList captionLines(const QString& caption, const QFont& font, qreal width);

// Lines already chosen, set one under the other on the font's line grid. `zoom`: the factor
// the font and width were scaled by from the stored size. Zoomed, the lines are set with the
// face's design advances, and a line that comes out wider than it was, scaled, at the stored
// size has its characters moved that much closer: a face is picked at whole pixels, so a line
// that fitted its box can otherwise pass it by a few pixels and be cut.
std::unique_ptr<QTextLayout> layoutLines(const QStringList& lines, const QFont& font, qreal width, double zoom = 1.0);

// The caption wrapped at that font and width, then set.
std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font, qreal width);

// The text of each line of a set caption; the private-use marks of the lines it was set from
// read as themselves, not as the blank drawn for them.
QStringList linesOf(const QTextLayout& layout, const QStringList& chosen = {});

// The lines a label shows at every zoom and screen scale: those of its stored size, at the
// logical dpi its page is built at. Glyph advances do not grow in step with the font size, so a
// caption wrapped afresh at a zoomed size could break elsewhere and lose its last line below
// the box; a zoomed label draws these lines larger instead.
QStringList labelLines(const Control& label, int dpi = 96);

// Draws a set caption. A bold face that the font library emboldens itself (the stand-in faces
// have no bold style) loses that emboldening where glyphs are too large for its cache and are
// drawn as outlines: those are widened here by the stroke the library would have added.
void drawCaption(QPainter& painter, const QTextLayout& layout, QPointF origin);

// The widening alone, over text already drawn from the same layout at origin (a caption that
// the toolkit draws itself); nothing below the cache's size or for a regular face.
void emboldenLargeGlyphs(QPainter& painter, const QTextLayout& layout, QPointF origin);

// Whether visible text of a laid-out caption, drawn at origin, falls outside a box of that size.
bool isCutOff(const QTextLayout& layout, QPointF origin, QSizeF box);

} // namespace sc
