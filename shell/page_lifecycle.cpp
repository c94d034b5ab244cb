#include "page_lifecycle.h"

#include "memory_release.h"
#include "page_table.h"

#include <QWidget>

#include <stdexcept>
#include <string>

namespace sc {

namespace {

const PageEntry& entry(std::string_view page)
{
    if (auto* e = findPage(page))
        return *e;
    throw std::logic_error("not a page of the course: " + std::string(page));
}

// Writes go only to a main window that is loaded: a closing that runs while the main window
// is already gone must not bring it back.
void setItemEnabled(Forms& forms, std::string_view item, bool enabled)
{
    if (auto* main = forms.window("MDIForm1"))
        main->setMenuEnabled(item, enabled);
}

} // namespace

void openPage(Forms& forms, std::string_view page)
{
    const auto& row = entry(page);
    forms.show(row.page);
    setItemEnabled(forms, row.item, false);
}

void closePage(Forms& forms, std::string_view page)
{
    const auto& row = entry(page);
    if (LiveWindow* live = forms.window(row.page); live && !forms.isUnloading(row.page))
        releaseMemoryWhenGone(live->frame());
    forms.unload(row.page);
    setItemEnabled(forms, row.item, true);
}

} // namespace sc
