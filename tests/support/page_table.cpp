/*
 * Lists the course pages with their captions and menu items, built once from coursePages on first
 * read; findPage looks a page up in that list by form name.
 */
#include "support/page_table.h"

#include "pages/course_pages.h"

#include <algorithm>

namespace sc {

const std::vector<PageEntry>& PageTable::rows() const
{
    // Function-local static: every PageTable shares one list.
    static const std::vector<PageEntry> rows = [] {
        std::vector<PageEntry> read;
        for (const auto& page : coursePages())
            read.push_back({page.name, page.caption, page.menuItem});
        return read;
    }();
    return rows;
}

const PageEntry* findPage(std::string_view page)
{
    auto it = std::ranges::find(pageTable, page, &PageEntry::page);
    return it == pageTable.end() ? nullptr : &*it;
}

} // namespace sc
