// The keys a user expects for child windows: Ctrl+F4 closes the front page, Ctrl+F6 brings the next.
#pragma once

class QWidget;

namespace sc {

// Binds both keys on the main window's frame; they act on its page area.
void bindPageKeys(QWidget* mainFrame);

} // namespace sc
