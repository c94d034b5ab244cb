// A dialog of the course fits the screen it opens on at any scale: no larger than the screen's
// available area (room left for its title bar and border) and placed within it; what its
// content needs beyond that scrolls inside the dialog.
#pragma once

#include <QRect>

class QWidget;

namespace sc {

// Room the window manager's title bar and border take around a dialog that is not shown yet.
inline constexpr QSize dialogDecoration{8, 40};

// The dialog's inner geometry: its wanted size made to fit the available area, centred there.
QRect fittedDialogGeometry(QSize wanted, QRect available);

// Sizes and places the dialog on its screen (the primary one if it has none yet).
void fitOnScreen(QWidget* dialog, QSize wanted);

} // namespace sc
