/*
 * Reads and sets the state of built controls found by name and index through control(). A missing
 * control, or one of the wrong kind, reads as hidden, 0 or an empty image, and ignores any set.
 * Value maps to a button's checked state, and Picture to an ImageWidget's image.
 */
#include "model/live_window.h"

#include "model/control_widgets.h"

namespace sc {

bool LiveWindow::visible(std::string_view name, int index) const
{
    const QWidget* w = control(name, index);
    // isHidden reflects only the widget's own hide flag, so a control inside a hidden parent still
    // reads as visible.
    return w && !w->isHidden();
}

void LiveWindow::setVisible(std::string_view name, int index, bool visible)
{
    if (QWidget* w = control(name, index))
        w->setVisible(visible);
}

int LiveWindow::value(std::string_view name, int index) const
{
    auto* b = qobject_cast<QAbstractButton*>(control(name, index));
    return b && b->isChecked() ? 1 : 0;
}

void LiveWindow::setValue(std::string_view name, int index, int value)
{
    // A change of Value raises the control's Click, as a user's toggle does (toggled signal).
    if (auto* b = qobject_cast<QAbstractButton*>(control(name, index)))
        b->setChecked(value != 0);
}

QImage LiveWindow::picture(std::string_view name, int index) const
{
    auto* img = dynamic_cast<ImageWidget*>(control(name, index));
    return img ? img->picture() : QImage();
}

void LiveWindow::setPicture(std::string_view name, int index, const QImage& picture)
{
    if (auto* img = dynamic_cast<ImageWidget*>(control(name, index)))
        img->setPicture(picture);
}

} // namespace sc
