#include "shell/menu_font.h"

#include <QApplication>

namespace sc {

QFont menuFont()
{
    QFont font("AR PL UMing CN", 9);
    font.setStyleHint(QFont::TypeWriter); // should the face be missing, keep Latin equally wide
    return font;
}

void applyMenuFont()
{
    QApplication::setFont(menuFont(), "QMenuBar");
    QApplication::setFont(menuFont(), "QMenu");
}

} // namespace sc
