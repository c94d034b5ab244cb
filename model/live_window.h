// A window that has been loaded: its widgets and the access the handlers need.
#pragma once

#include "model/page_description.h"

#include <QImage>
#include <QtGlobal>

#include <string>
#include <string_view>

class QWidget;

namespace sc {

// A window that has been loaded: its widgets and the access the handlers need.
class LiveWindow {
    Q_DISABLE_COPY_MOVE(LiveWindow) // it owns the window's widgets

public:
    LiveWindow() = default;
    virtual ~LiveWindow() = default;
    virtual const WindowDescription& description() const = 0;
    const std::string& name() const { return description().name; }

    // The window as the toolkit sees it: the QMdiSubWindow of a page, the top-level otherwise.
    virtual QWidget* frame() const = 0;
    // The client area, whose top-left corner is (0, 0) of the description.
    virtual QWidget* client() const = 0;

    // The widget of a control, or nullptr when the window has no such control.
    virtual QWidget* control(std::string_view name, int index = -1) const = 0;

    bool visible(std::string_view name, int index = -1) const;
    void setVisible(std::string_view name, int index, bool visible);
    int value(std::string_view name, int index = -1) const; // CheckBox 0/1, OptionButton 0/1
    void setValue(std::string_view name, int index, int value);
    QImage picture(std::string_view name, int index = -1) const; // Image
    void setPicture(std::string_view name, int index, const QImage& picture);

    // MDIForm only: a menu item's Enabled.
    virtual void setMenuEnabled(std::string_view item, bool enabled) = 0;
    virtual bool menuEnabled(std::string_view item) const = 0;

    // The window's outer width in twips.
    virtual void setWidth(int twips) = 0;
};

} // namespace sc
