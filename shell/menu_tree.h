// Builds a nested menu from flat rows that name their level, the way the menu table lists them.
#pragma once

#include "model/page_description.h"

#include <string>
#include <vector>

namespace sc {

class MenuTree {
public:
    // An item at level 1 (menu bar), 2 or 3; its parent is the nearest earlier submenu one level up.
    MenuTree& item(int level, std::string name, std::string caption);
    // An item that opens a submenu; the rows after it one level deeper are its children.
    MenuTree& submenu(int level, std::string name, std::string caption);

    std::vector<MenuItem> items() const { return m_items; }

private:
    MenuTree& add(int level, MenuItem item);
    std::vector<MenuItem> m_items;
    std::vector<MenuItem*> m_open; // m_open[k]: the submenu that level k + 2 rows go into
};

} // namespace sc
