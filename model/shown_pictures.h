// The embedded pictures as they are shown: decoded once per size and shared by every control
// that shows the same picture at the same size, and released as soon as none shows it.
#pragma once

#include <QPixmap>
#include <QPointF>
#include <QSize>

#include <string>

class QPainter;

namespace sc {

// The picture decoded straight to `size` (its own size when `size` is empty), shared while held.
QPixmap shownPicture(const std::string& resource, QSize size = {});

// Device pixels per pixel of what the painter paints on: the window's backing store, or an image
// the window is rendered into at a scale (which counts like a screen at that scale; the painter's
// own device is the widget, which knows only its screen).
qreal devicePixelRatioOf(const QPainter& painter);

// Draws a picture made for the painter's device pixels at `at`, one pixel for one, whatever the
// device pixel ratio: a shared picture is drawn as it is, never copied to be re-tagged.
void drawDevicePixels(QPainter& painter, QPointF at, const QPixmap& picture);

// Drops every picture no control holds any more; a control calls it when it lets go of one.
void releaseUnshownPictures();

} // namespace sc
