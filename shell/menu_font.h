// The menu font: a 宋体-like face whose Latin characters are all equally wide, so the
// parameter descriptions in the menu line up in one column.
#pragma once

#include <QFont>

namespace sc {

QFont menuFont();
void applyMenuFont(); // for every QMenuBar and QMenu of the application

} // namespace sc
