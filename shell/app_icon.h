// The course's window icon: an invented emblem (a motor's end face) instead of the toolkit's logo.
#pragma once

#include <QIcon>

class QPainter;
class QWidget;

namespace sc {

QIcon courseIcon();

// Sets courseIcon() as the application's icon once `first` (the title screen) has been painted,
// or has gone unpainted. Drawn at seven sizes and handed to the window manager, the icon delays
// the first window's appearance; the title screen has no title bar to show it in.
void setCourseIconAfterFirstPaint(QWidget* first);

// The emblem on a size x size square: the pixmaps above and the scalable desktop icon.
void paintCourseEmblem(QPainter& painter, double size);

} // namespace sc
