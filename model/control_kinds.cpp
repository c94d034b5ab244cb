#include "model/control_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace sc {

// Each kind's builder and placement live in its widget file.
QWidget* buildLabel(BuildContext&, const Control&, QWidget*);
QWidget* buildImage(BuildContext&, const Control&, QWidget*);
QRect placeImage(const WindowMetrics&, const Control&, const QWidget*);
QWidget* buildLine(BuildContext&, const Control&, QWidget*);
QRect placeLine(const WindowMetrics&, const Control&, const QWidget*);
QWidget* buildGraphicalButton(BuildContext&, const Control&, QWidget*);
QWidget* buildToggle(BuildContext&, const Control&, QWidget*);
QWidget* buildFrame(BuildContext&, const Control&, QWidget*);
QWidget* buildPictureBox(BuildContext&, const Control&, QWidget*);
QWidget* buildTimer(BuildContext&, const Control&, QWidget*);

namespace {

using namespace property;
constexpr unsigned box = place | size;
constexpr unsigned text = caption | font | foreColor;

const std::vector<ControlKindRow> rows = {
    // kind                        name             builder               placement   Tab    accessible role           properties                                                                   events
    {ControlKind::Label,         "Label",         buildLabel,           nullptr,    false, QAccessible::StaticText,  box | text | backColor | visible | tabIndex,                                 {}},
    {ControlKind::Image,         "Image",         buildImage,           placeImage, false, QAccessible::Graphic,     box | stretch | picture | visible,                                          {"Click"}},
    {ControlKind::Line,          "Line",          buildLine,            placeLine,  false, QAccessible::NoRole,      lineEnds | foreColor | visible,                                             {}},
    {ControlKind::CommandButton, "CommandButton", buildGraphicalButton, nullptr,    true,  QAccessible::Button,      box | style | caption | font | backColor | picture | visible | tabIndex,    {"Click"}},
    {ControlKind::CheckBox,      "CheckBox",      buildToggle,          nullptr,    true,  QAccessible::CheckBox,    box | text | backColor | visible | tabIndex,                                 {"Click"}},
    {ControlKind::OptionButton,  "OptionButton",  buildToggle,          nullptr,    true,  QAccessible::RadioButton, box | text | backColor | visible | tabIndex,                                 {"Click"}},
    {ControlKind::Frame,         "Frame",         buildFrame,           nullptr,    false, QAccessible::Grouping,    box | text | backColor | visible | tabIndex | children,                      {}},
    {ControlKind::PictureBox,    "PictureBox",    buildPictureBox,      nullptr,    true,  QAccessible::NoRole,      box | backColor | visible | tabIndex | children,                             {}},
    {ControlKind::Timer,         "Timer",         buildTimer,           nullptr,    false, QAccessible::NoRole,      place | timing,                                                              {"Timer"}},
};

} // namespace

const std::vector<ControlKindRow>& controlKinds()
{
    return rows;
}

const ControlKindRow& controlKind(ControlKind k)
{
    const auto it = std::ranges::find(rows, k, &ControlKindRow::kind);
    if (it == rows.end())
        throw std::logic_error("a control kind without its row: " + std::to_string(int(k)));
    return *it;
}

const char* kindName(ControlKind k)
{
    return controlKind(k).name;
}

} // namespace sc
