// The key a user expects for reaching a page behind the front one: Ctrl+F6 brings the next.
// (Ctrl+F4 needs nothing from us: every page's window menu already carries it on its Close.)
#pragma once

class QWidget;

namespace sc {

// Binds the key on the main window's frame; it acts on its page area.
void bindPageKeys(QWidget* mainFrame);

} // namespace sc
