#include "pages/page_lifecycle.h"

#include "pages/memory_release.h"

#include <QWidget>

#include <stdexcept>
#include <string>

namespace sc {

namespace {

const WindowDescription& page(const Forms& forms, std::string_view name)
{
    const WindowDescription* d = forms.description(name);
    if (!d || d->menuItem.empty())
        throw std::logic_error("not a page of the course: " + std::string(name));
    return *d;
}

// Writes go only to a main window that is loaded: a closing that runs while the main window
// is already gone must not bring it back.
void setItemEnabled(Forms& forms, std::string_view item, bool enabled)
{
    if (auto* main = forms.window("MDIForm1"))
        main->setMenuEnabled(item, enabled);
}

} // namespace

void openPage(Forms& forms, std::string_view name)
{
    const auto& d = page(forms, name);
    forms.show(d.name);
    setItemEnabled(forms, d.menuItem, false);
}

void closePage(Forms& forms, std::string_view name)
{
    const auto& d = page(forms, name);
    // Every way of closing comes here, the close box and Ctrl+F4 only from within the unloading.
    if (LiveWindow* live = forms.window(d.name))
        releaseMemoryWhenGone(live->frame());
    forms.unload(d.name);
    setItemEnabled(forms, d.menuItem, true);
}

} // namespace sc
