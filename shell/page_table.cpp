/*
 * Builds the page table once, at static initialisation, copying each course page's name, caption
 * and menu item.
 */
#include "shell/page_table.h"

#include "pages/course_pages.h"

#include <algorithm>

namespace sc {

namespace {
std::vector<PageEntry> readPageTable()
{
    std::vector<PageEntry> rows;
    for (const auto& page : coursePages())
        rows.push_back({page.name, page.caption, page.menuItem});
    return rows;
}
} // namespace

const std::vector<PageEntry> pageTable = readPageTable();

const PageEntry* findPage(std::string_view page)
{
    // The search is linear by form name, and the first row with that name wins.
    auto it = std::ranges::find(pageTable, page, &PageEntry::page);
    return it == pageTable.end() ? nullptr : &*it;
}

} // namespace sc
