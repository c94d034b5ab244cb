/*
 * Holds the table of control kinds and answers from it: the whole table, the row of one kind, and
 * how far a control reaches. A row ties a kind to its builder, its optional placement, whether Tab
 * reaches it, its accessible role, its property bits, the events it raises, and its stock-Qt class
 * with an optional fill step. reachOf chooses between end points and box by asking the row's
 * property bits, never the kind itself.
 */
#include "model/control_kinds.h"

#include "model/controls.h"

#include <algorithm>
#include <stdexcept>

namespace sc {

// Each kind's builder, placement and stock-Qt counterpart live in its widget file.
QWidget* buildLabel(BuildContext&, const Control&, QWidget*);
void stockLabel(const Control&, const WindowMetrics&, StockWidget&);
QWidget* buildImage(BuildContext&, const Control&, QWidget*);
QRect placeImage(const WindowMetrics&, const Control&, const QWidget*);
void stockImage(const Control&, const WindowMetrics&, StockWidget&);
QWidget* buildLine(BuildContext&, const Control&, QWidget*);
QRect placeLine(const WindowMetrics&, const Control&, const QWidget*);
void stockLine(const Control&, const WindowMetrics&, StockWidget&);
QWidget* buildGraphicalButton(BuildContext&, const Control&, QWidget*);
void stockGraphicalButton(const Control&, const WindowMetrics&, StockWidget&);
QWidget* buildToggle(BuildContext&, const Control&, QWidget*);
QWidget* buildFrame(BuildContext&, const Control&, QWidget*);
QWidget* buildPictureBox(BuildContext&, const Control&, QWidget*);
QWidget* buildTimer(BuildContext&, const Control&, QWidget*);

namespace {

using namespace property;
// A box is place and size together. The timer's row has only place, so reachOf gives it no reach.
constexpr unsigned box = place | size;
// Caption, font and foreground colour always come together for a control that shows text.
constexpr unsigned text = caption | font | foreColor;

// The row order is the order controlKinds returns. A line row has lineEnds instead of a box and
// relies on placeLine for its geometry. The timer row has neither a widget class nor a fill step,
// so nothing stands in for it.
const std::vector<ControlKindRow> rows = {
    // kind                 builder               placement   Tab    accessible role           properties                                                                  events     stock-Qt counterpart
    {kind::Label,         buildLabel,           nullptr,    false, QAccessible::StaticText,  box | text | backColor | visible | tabIndex,                                {},        {"QLabel", stockLabel}},
    {kind::Image,         buildImage,           placeImage, false, QAccessible::Graphic,     box | stretch | picture | describedByPicture | visible,                          {"Click"}, {"QLabel", stockImage}},
    {kind::Line,          buildLine,            placeLine,  false, QAccessible::NoRole,      lineEnds | foreColor | visible,                                            {},        {"QFrame", stockLine}},
    {kind::CommandButton, buildGraphicalButton, nullptr,    true,  QAccessible::Button,      box | style | caption | font | backColor | picture | visible | tabIndex,   {"Click"}, {"QPushButton", stockGraphicalButton}},
    {kind::CheckBox,      buildToggle,          nullptr,    true,  QAccessible::CheckBox,    box | text | backColor | visible | tabIndex,                                {"Click"}, {"QCheckBox", nullptr}},
    {kind::OptionButton,  buildToggle,          nullptr,    true,  QAccessible::RadioButton, box | text | backColor | visible | tabIndex,                                {"Click"}, {"QRadioButton", nullptr}},
    {kind::Frame,         buildFrame,           nullptr,    false, QAccessible::Grouping,    box | text | backColor | visible | tabIndex | children,                     {},        {"QGroupBox", nullptr}},
    {kind::PictureBox,    buildPictureBox,      nullptr,    true,  QAccessible::NoRole,      box | backColor | visible | tabIndex | children,                            {},        {"QFrame", nullptr}},
    {kind::Timer,         buildTimer,           nullptr,    false, QAccessible::NoRole,      place | timing,                                                             {"Timer"}, {nullptr, nullptr}},
};

} // namespace

const std::vector<ControlKindRow>& controlKinds()
{
    return rows;
}

const ControlKindRow& controlKind(ControlKind k)
{
    // This is a linear search on the kind field through a ranges projection; the first matching
    // row wins.
    const auto it = std::ranges::find(rows, k, &ControlKindRow::kind);
    if (it == rows.end())
        throw std::logic_error("a control kind without its row: " + std::string(k.name));
    return *it;
}

QSize reachOf(const Control& c)
{
    const ControlKindRow& row = controlKind(c.kind);
    // Lines are tested first, since their rows carry lineEnds and no size. The far corner is the
    // larger of each coordinate pair: x1 100, x2 40, y1 and y2 500 reach (100, 500).
    if (row.has(property::lineEnds))
        return {std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
    // A boxed control reaches its right and bottom edges: left 120 with width 2000 reaches 2120
    // twips across.
    if (row.has(property::size))
        return {c.left + c.width, c.top + c.height};
    // A row with neither lineEnds nor size, such as the timer's, takes no room.
    return {0, 0};
}

} // namespace sc
