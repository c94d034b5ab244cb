#pragma once

#include <QString>

namespace sc {

// Writes the course's icon into DIR/hicolor/<n>x<n>/apps/servo-course.png, the freedesktop layout.
bool exportIcons(const QString& dir, QString* error);

} // namespace sc
