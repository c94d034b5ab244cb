// A page description: one window written as plain data, in twips, in stored order.
// The renderer (forms.h) turns it into live widgets; nothing here knows about Qt widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

// The stored system colours, by their stored numbers, resolved from the running style.
enum class SystemColour : std::uint32_t {
    WindowText = 8,
    ActiveBorder = 10,
    ApplicationWorkspace = 12, // the empty area of the main window behind the pages
    ButtonFace = 15,
    ButtonText = 18,
};

// An RGB triple or a system colour.
struct Colour {
    bool system = false;
    std::uint32_t value = 0; // 0xRRGGBB, or the SystemColour's number

    friend bool operator==(const Colour&, const Colour&) = default;
};
constexpr Colour rgb(int r, int g, int b) { return {false, std::uint32_t(r << 16 | g << 8 | b)}; }
constexpr Colour sys(SystemColour c) { return {true, std::uint32_t(c)}; }

enum Weight : int { Regular = 400, Bold = 700 };

// A font's character set, by its stored number.
enum class Charset : int { GB2312 = 134 };

// Face as stored (宋体 or 黑体), size in points to 1/10000, weight; character set GB2312 throughout.
struct Font {
    const char* face = "宋体";
    double points = 9;
    Weight weight = Regular;
    Charset charset = Charset::GB2312;

    bool bold() const { return weight >= Bold; }
    friend bool operator==(const Font& a, const Font& b)
    {
        return std::string(a.face) == b.face && a.points == b.points && a.weight == b.weight;
    }
};
inline Font songti(double points, Weight w) { return {"宋体", points, w}; }
inline Font heiti(double points, Weight w) { return {"黑体", points, w}; }

// A kind of control, known by its name (as the dump writes it); its row in the table of kinds
// (control_kinds.h) says what it is. Each kind declares its constant in namespace `kind` beside
// its row builder, so that no list here grows with a new kind.
struct ControlKind {
    std::string_view name;

    friend constexpr bool operator==(ControlKind a, ControlKind b) { return a.name == b.name; }
};

// Name(Index) of a control; index -1 means the control is not an array member.
struct Name {
    Name(const char* n, int i = -1) : name(n), index(i) {}
    Name(std::string n, int i = -1) : name(std::move(n)), index(i) {}
    std::string name;
    int index = -1;
    std::string text() const { return index < 0 ? name : name + "(" + std::to_string(index) + ")"; }
};

// How a command button shows, by its stored number: a graphical one shows its picture.
enum class ButtonStyle : int { Standard = 0, Graphical = 1 };

// One control with exactly the properties the data sets; unset optionals take the kind's default.
struct Control {
    ControlKind kind;
    std::string name;
    int index = -1;

    int left = 0, top = 0, width = 0, height = 0;        // twips, relative to the container
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0, borderWidth = 1; // Line only; width in pixels

    std::string caption; // UTF-8, exactly as stored (private-use characters included)
    std::optional<Font> font;
    std::optional<Colour> backColor, foreColor;
    bool visible = true;
    std::optional<int> tabIndex;
    bool stretch = false;
    std::string picture; // Qt resource path of the embedded picture, empty for none
    ButtonStyle style = ButtonStyle::Standard; // CommandButton
    int interval = 0;    // Timer, milliseconds
    bool enabled = true; // Timer
    std::optional<Colour> maskColor; // CommandButton; masking is never switched on
    std::string altText; // what a control that shows only a picture does, for screen readers and tooltips

    std::vector<Control> children; // Frame and PictureBox

    // Modifiers for the less common columns of a table row.
    Control back(Colour c) const { auto k = *this; k.backColor = c; return k; }
    Control fore(Colour c) const { auto k = *this; k.foreColor = c; return k; }
    Control hidden() const { auto k = *this; k.visible = false; return k; }
    Control withFont(Font f) const { auto k = *this; k.font = f; return k; }
    Control stretched() const { auto k = *this; k.stretch = true; return k; }
    Control mask(Colour c) const { auto k = *this; k.maskColor = c; return k; }
    Control alt(std::string text) const { auto k = *this; k.altText = std::move(text); return k; }

    Name fullName() const { return {name, index}; }
};

// What every row builder starts from: the kind, the name and the box (twips).
Control makeControl(ControlKind kind, const Name& n, int left, int top, int width, int height);

struct MenuItem {
    std::string name;
    std::string caption;
    bool enabled = true;
    bool submenu = false;
    std::vector<MenuItem> children;
};

enum class WindowKind { Form, MDIForm };

class Forms;
class LiveWindow;

// What a handler receives: the runtime, its own window, the array Index (-1 for none)
// and, for Unload, the cancel flag.
struct Event {
    Forms& forms;
    LiveWindow& window;
    int index = -1;
    int* cancel = nullptr;
};
using Handler = std::function<void(Event&)>;

// How a window first shows, by its stored number.
enum class WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

// Where a window first shows, by its stored number: its stored place, or the system's choice.
enum class StartUpPosition : int { Manual = 0, CentreOwner = 1, CentreScreen = 2, SystemDefault = 3 };

struct WindowDescription {
    std::string name;
    WindowKind kind = WindowKind::Form;
    std::string caption;
    std::optional<Colour> backColor;
    int clientLeft = 0, clientTop = 0, clientWidth = 0, clientHeight = 0;
    WindowState windowState = WindowState::Normal;
    bool mdiChild = false;
    bool controlBox = true;
    StartUpPosition startUpPosition = StartUpPosition::Manual;
    bool autoShowChildren = true;

    std::vector<Control> controls; // stored order: first = front
    std::vector<MenuItem> menu;    // MDIForm only
    std::map<std::string, Handler> handlers; // bound by name: "Command1_Click", "Form_Load", ...
    std::string menuItem; // a page: the main window's menu item that opens it

    Colour effectiveBackColor() const { return backColor.value_or(kind == WindowKind::MDIForm ? sys(SystemColour::ApplicationWorkspace) : sys(SystemColour::ButtonFace)); }
};

// Effective (default-applied) colours of a control, as the renderer and the dump use them; a kind
// whose default differs sets it in its row builder.
Colour effectiveBackColor(const Control&);
Colour effectiveForeColor(const Control&);

// Depth-first walk over every control of a window, containers before their children.
void forEachControl(const std::vector<Control>& controls, const std::function<void(const Control&, const Control* container)>& fn);

} // namespace sc
