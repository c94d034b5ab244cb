// The kinds of control the renderer comes with: each one's constant and its row builder, one call
// per table row, arguments in the tables' column order. Plain data, like the page descriptions
// that call them. A new kind declares its own beside its widget file and needs nothing here.
#pragma once

#include "model/page_description.h"

namespace sc {

namespace kind {
inline constexpr ControlKind Label{"Label"};
inline constexpr ControlKind Image{"Image"};
inline constexpr ControlKind Line{"Line"};
inline constexpr ControlKind CommandButton{"CommandButton"};
inline constexpr ControlKind CheckBox{"CheckBox"};
inline constexpr ControlKind OptionButton{"OptionButton"};
inline constexpr ControlKind Frame{"Frame"};
inline constexpr ControlKind PictureBox{"PictureBox"};
inline constexpr ControlKind Timer{"Timer"};
} // namespace kind

Control Label(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);
Control Image(Name n, int left, int top, int width, int height, std::string picture);
Control Line(Name n, int x1, int y1, int x2, int y2, int borderWidth = 1);
Control GraphicalButton(Name n, int left, int top, int width, int height, Colour back, std::string picture, Font font, int tabIndex);
Control CheckBox(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);
Control OptionButton(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex);
Control Frame(Name n, int left, int top, int width, int height, std::string caption, Font font, int tabIndex, std::vector<Control> children);
Control PictureBox(Name n, int left, int top, int width, int height, int tabIndex, std::vector<Control> children);
Control Timer(Name n, int left, int top, int interval);

} // namespace sc
