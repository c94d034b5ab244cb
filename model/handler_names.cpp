/*
 * Checks a handler name of the form <owner>_<event> against a window description, splitting at the
 * last underscore so that owner names may hold underscores themselves. The owner is tried as the
 * window itself ("Form"), then as a control of the window, then as a menu item at any depth, and
 * each has its own set of events. Any mismatch throws std::invalid_argument naming the window and
 * the handler.
 */
#include "model/handler_names.h"

#include "model/control_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace sc {

namespace {

// What the runtime raises on a window of its own ("Form_Click" where no control covers it).
std::vector<std::string_view> formEvents(const WindowDescription& w)
{
    // A main (MDIForm) window raises only Load and Unload; other windows also raise Click and
    // DblClick.
    if (w.kind == WindowKind::MDIForm)
        return {"Load", "Unload"};
    return {"Load", "Unload", "Click", "DblClick"};
}

const MenuItem* findMenuItem(const std::vector<MenuItem>& items, std::string_view name)
{
    for (const auto& item : items) {
        if (item.name == name)
            return &item;
        // Depth-first: an item's submenu is searched before its later siblings, so the first match
        // in that order wins.
        if (const MenuItem* found = findMenuItem(item.children, name))
            return found;
    }
    return nullptr;
}

const Control* findControl(const WindowDescription& w, std::string_view name)
{
    const Control* found = nullptr;
    forEachControl(w.controls, [&](const Control& c, const Control*) {
        // Only the first control with the name is kept; later ones of the same name are ignored.
        if (!found && c.name == name)
            found = &c;
    });
    return found;
}

bool raises(const std::vector<std::string_view>& events, std::string_view event)
{
    return std::ranges::find(events, event) != events.end();
}

[[noreturn]] void fail(const WindowDescription& w, std::string_view handler, const std::string& why)
{
    throw std::invalid_argument(w.name + ": handler " + std::string(handler) + ": " + why);
}

} // namespace

void checkHandlerName(const WindowDescription& w, std::string_view handler)
{
    // Names of controls and menu items may hold '_' themselves ("PR53_56"); events never do.
    const auto split = handler.rfind('_');
    // "Command1_Click" splits at index 8 into owner "Command1" and event "Click"; "_Click", "Load"
    // and "Form_" fail here.
    if (split == std::string_view::npos || split == 0 || split + 1 == handler.size())
        fail(w, handler, "not <control>_<event>");
    const std::string_view owner = handler.substr(0, split);
    const std::string_view event = handler.substr(split + 1);
    const std::string ownerText(owner), eventText(event);

    if (owner == "Form") {
        if (!raises(formEvents(w), event))
            fail(w, handler, "the window raises no event " + eventText);
        return;
    }
    // Controls are tried before menu items, so a control hides a menu item of the same name.
    if (const Control* c = findControl(w, owner)) {
        const ControlKindRow& row = controlKind(c->kind);
        if (!raises(row.events, event))
            fail(w, handler, "control " + ownerText + " (" + std::string(row.kind.name) + ") raises no event " + eventText);
        return;
    }
    if (const MenuItem* item = findMenuItem(w.menu, owner)) {
        // A menu item that opens a submenu raises nothing; any other item raises only Click.
        if (item->submenu || event != "Click")
            fail(w, handler, "menu item " + ownerText + " raises no event " + eventText);
        return;
    }
    fail(w, handler, "no control or menu item " + ownerText + " (event " + eventText + ")");
}

void checkHandlerNames(const WindowDescription& w, const std::vector<std::string>& handlers)
{
    for (const auto& h : handlers)
        checkHandlerName(w, h);
}

} // namespace sc
