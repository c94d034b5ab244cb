// How the main window's page area behaves beyond what Qt's QMdiArea does by itself:
// the key table's keys (Ctrl+F4 and Ctrl+W close the front page, Ctrl+F6 brings the next one), and a
// maximized front page passes its maximized state on to the page that comes to the front.
#pragma once

class QWidget;

namespace sc {

// Gives the main window's page area its keys and the maximized hand-over for as long as the main window lives.
void setUpPageArea(QWidget* mainFrame);

} // namespace sc
