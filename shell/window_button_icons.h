// The window buttons of a page (close, restore, minimize in the menu bar or its own title bar)
// drawn from one icon each for the whole run.
#pragma once

namespace sc {

// The toolkit's style builds these icons anew on every paint; each new icon's pixmap goes into
// the shared pixmap cache under a new key, so every page opened and closed adds dead entries
// until the cache is full. Keeping one icon per button makes every paint hit the same entry.
void keepWindowButtonIconsStable(); // idempotent

} // namespace sc
