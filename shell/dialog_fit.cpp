#include "shell/dialog_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace sc {

QRect fittedDialogGeometry(QSize wanted, QRect available)
{
    const QSize size = wanted.boundedTo(available.size() - dialogDecoration).expandedTo(QSize(1, 1));
    // The whole window, border and title bar too, centred; the border is as wide on every side
    // and the title bar takes the rest of the height above.
    const QSize whole = size + dialogDecoration;
    const int border = dialogDecoration.width() / 2;
    const QPoint corner = available.topLeft() + QPoint((available.width() - whole.width()) / 2, (available.height() - whole.height()) / 2);
    return {corner + QPoint(border, dialogDecoration.height() - border), size};
}

void fitOnScreen(QWidget* dialog, QSize wanted)
{
    QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        dialog->resize(wanted);
        return;
    }
    dialog->setGeometry(fittedDialogGeometry(wanted, screen->availableGeometry()));
}

} // namespace sc
