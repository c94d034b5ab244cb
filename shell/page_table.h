// The 27 pages of the course, each with the one menu item that opens it, in menu order.
#pragma once

#include <array>
#include <string_view>

namespace sc {

struct PageEntry {
    std::string_view page;    // form name
    std::string_view caption; // window title
    std::string_view item;    // the MDIForm1 menu item that opens it
};

extern const std::array<PageEntry, 27> pageTable;

// The row of a page, or nullptr for a window that is not a page.
const PageEntry* findPage(std::string_view page);

} // namespace sc
