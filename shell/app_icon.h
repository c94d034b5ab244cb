// The course's window icon: an invented emblem (a motor's end face) instead of the toolkit's logo.
#pragma once

#include <QIcon>

class QPainter;

namespace sc {

QIcon courseIcon();

// The emblem on a size x size square: the pixmaps above and the scalable desktop icon.
void paintCourseEmblem(QPainter& painter, double size);

} // namespace sc
