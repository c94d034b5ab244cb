// The course's pages in menu order, each with the one menu item that opens it, for the tests and
// the benchmarks: read from the page descriptions, which carry their item, on first use.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

struct PageEntry {
    std::string page;    // form name
    std::string caption; // window title
    std::string item;    // the MDIForm1 menu item that opens it
};

// Built when first read, not while a program starts: only what walks the pages pays for
// building all of them.
class PageTable {
public:
    const std::vector<PageEntry>& rows() const;
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    std::size_t size() const { return rows().size(); }
    const PageEntry& operator[](std::size_t i) const { return rows()[i]; }
};

inline constexpr PageTable pageTable;

// The row of a page, or nullptr for a window that is not a page.
const PageEntry* findPage(std::string_view page);

} // namespace sc
