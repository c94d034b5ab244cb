#pragma once

#include <QString>

namespace sc {

// Writes the course's icon in the freedesktop layout: DIR/hicolor/<n>x<n>/apps/servo-course.png
// for every size, and DIR/hicolor/scalable/apps/servo-course.svg drawn by the same code.
bool exportIcons(const QString& dir, QString* error);

} // namespace sc
