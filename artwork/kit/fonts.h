// The fonts of every picture, so that each face is named once.
#pragma once

#include <QFont>

namespace sc::kit {

QFont heiFont(int pixelSize, bool bold = false);   // Chinese words (黑体-like)
QFont latinFont(int pixelSize, bool bold = false); // terminal names, numbers, values, Latin words

// Faces whose outlines are taken as paths and scaled afterwards: drawn large and unhinted, so
// that no hinting at a small size bends the scaled letters.
QFont latinOutlineFont(bool bold, bool oblique = false);
QFont cjkOutlineFont(); // covers kana and kanji

} // namespace sc::kit
