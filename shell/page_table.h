// The course's pages in menu order, each with the one menu item that opens it: read from the
// page descriptions, which carry their item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct PageEntry {
    std::string page;    // form name
    std::string caption; // window title
    std::string item;    // the MDIForm1 menu item that opens it
};

extern const std::vector<PageEntry> pageTable;

// The row of a page, or nullptr for a window that is not a page.
const PageEntry* findPage(std::string_view page);

} // namespace sc
