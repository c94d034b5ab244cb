// What every parameter card shares: its grey surface and the three label colour styles.
// Everything else (positions, fonts, tab order, stacking) is written out per card.
#pragma once

#include "pages/course_page.h"

#include <string>

namespace sc {

// The card's own grey: the window background and the body labels' background alike,
// so body labels blend into the card and only their text shows.
inline constexpr Colour cardGrey = rgb(192, 192, 192);

// Number and name labels: red on yellow.
Control titleLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);
// Headings, purpose texts, values, meanings and the notes that explain the card as a whole: black on grey.
Control bodyLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);
// Marked notes: no colour of their own, so they take the system's button face and button text.
Control noteLabel(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);

} // namespace sc
