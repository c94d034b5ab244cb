// The first use of the fonts (fontconfig's configuration and caches, the faces themselves) costs
// tens of milliseconds; done while the title screen waits for the learner, not on the click.
#pragma once

class QWidget;

namespace sc {

// Loads the main window's fonts once `shown` has been painted for the first time.
void warmUpFontsAfterFirstPaint(QWidget* shown);

} // namespace sc
