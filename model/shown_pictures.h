// The embedded pictures as they are shown: decoded once per size and shared by every control
// that shows the same picture at the same size, and released as soon as none shows it.
#pragma once

#include <QPixmap>
#include <QSize>

#include <string>

namespace sc {

// The picture decoded straight to `size` (its own size when `size` is empty), shared while held.
QPixmap shownPicture(const std::string& resource, QSize size = {});

// Drops every picture no control holds any more; a control calls it when it lets go of one.
void releaseUnshownPictures();

} // namespace sc
