// The one table of control kinds. A row says which kind it is, how its widget is built, whether
// Tab reaches it, what a screen reader calls it, which properties it has, which events it raises
// and which stock Qt widget stands in for it. What every control has (place, font, colours,
// visibility, name) is applied once, by applyCommonProperties; a kind's builder does only what is
// its own. Code outside a kind's own file asks its row, never which kind it is.
#pragma once

#include "model/page_description.h"
#include "model/stock_widget.h"
#include "model/sharp_pictures.h"
#include "model/ticker.h"
#include "model/window_metrics.h"

#include <QAccessible>

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace sc {

// Delivers a control's event ("Click", "Timer") to the runtime by name.
using EventSink = std::function<void(const Control&, const char* event)>;

// What a kind's builder may use of the window being built.
struct BuildContext {
    const WindowDescription& window;
    const WindowMetrics& metrics;
    EventSink sink;
    TickerFactory makeTicker;
    std::function<void(const Control&, QWidget*, bool takesFocus)> added; // after the common step
    SharpPictures* sharp = nullptr; // pictures drawn afresh when shown larger than stored
};

// The properties a kind has; the dump writes exactly these, the common step applies its share.
namespace property {
enum : unsigned {
    place = 1u << 0,    // left, top
    size = 1u << 1,     // width, height
    lineEnds = 1u << 2, // x1, y1, x2, y2, borderWidth
    caption = 1u << 3,
    font = 1u << 4,
    backColor = 1u << 5,
    foreColor = 1u << 6,
    visible = 1u << 7,
    tabIndex = 1u << 8,
    stretch = 1u << 9,
    picture = 1u << 10,
    style = 1u << 11,
    timing = 1u << 12, // interval, enabled
    children = 1u << 13,
    describedByPicture = 1u << 14, // its picture's words are its accessible name and description
};
} // namespace property

using ControlBuilder = QWidget* (*)(BuildContext&, const Control&, QWidget* parent);
// Where a control sits in its container, in pixels; nullptr in a row means its box.
using ControlPlacement = QRect (*)(const WindowMetrics&, const Control&, const QWidget*);

// The stock-Qt counterpart of a kind: its stock class, and what the kind adds to the description
// after the generic step (name, box, visibility, caption, font, colours the row has).
using StockFill = void (*)(const Control&, const WindowMetrics&, StockWidget&);
struct StockCounterpart {
    const char* className; // nullptr: nothing shown, no widget stands in (a timer)
    StockFill fill;        // nullptr: the generic step says all
};

struct ControlKindRow {
    ControlKind kind;
    ControlBuilder build;
    ControlPlacement place;
    bool takesFocus;
    QAccessible::Role role; // NoRole: the toolkit's own description
    unsigned properties;
    std::vector<std::string_view> events; // what its widget raises ("Click"): handlers may bind these
    StockCounterpart stock;

    bool has(unsigned p) const { return (properties & p) == p; }
    bool raises(std::string_view event) const { return std::ranges::find(events, event) != events.end(); }
};

// The row of a kind; a kind without one is a fault of the program (std::logic_error).
const ControlKindRow& controlKind(ControlKind);
const std::vector<ControlKindRow>& controlKinds();

// Builds the controls into their container, last-to-first so the first listed is in front.
void buildControls(BuildContext& ctx, const std::vector<Control>& controls, QWidget* container);

// Place, font, colours, visibility and object name, as the control's row says it has them.
void applyCommonProperties(const WindowMetrics& metrics, const Control& c, QWidget* w);
// Font and place alone: again at each new zoom, leaving what the program changed since (a
// control shown or hidden) as it is.
void placeControl(const WindowMetrics& metrics, const Control& c, QWidget* w);

// How far a control reaches from its container's origin, in twips: the far corner of its box or
// of its line's ends; nothing for a control that takes no room (a timer).
QSize reachOf(const Control& c);

// The row of the control a widget was built for, or nullptr for any other widget.
const ControlKindRow* controlKindOf(const QObject* widget);

} // namespace sc
