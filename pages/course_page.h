// What every page of the course shares: how its window sits, and its close button.
#pragma once

#include "model/controls.h"
#include "model/page_description.h"

#include <optional>
#include <string>
#include <vector>

namespace sc {

// An ordinary page: an MDI child opened maximized from its menu item, client area stored at 60/345.
WindowDescription Page(std::string name, std::string caption, std::string menuItem, int clientWidth, int clientHeight,
                       std::optional<Colour> back, std::vector<Control> controls);

// Every page's close button Command1: green graphical face, 615 x 375, the shared 22 x 22 picture.
inline constexpr const char* closeButtonPicture = ":/assets/common/close_button.gif";
Control CloseButton(int left, int top, int tabIndex);

} // namespace sc
