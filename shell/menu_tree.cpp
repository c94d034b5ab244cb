#include "shell/menu_tree.h"

#include <stdexcept>

namespace sc {

MenuTree& MenuTree::item(int level, std::string name, std::string caption)
{
    return add(level, {std::move(name), std::move(caption), true, false, {}});
}

MenuTree& MenuTree::submenu(int level, std::string name, std::string caption)
{
    return add(level, {std::move(name), std::move(caption), true, true, {}});
}

MenuTree& MenuTree::add(int level, MenuItem item)
{
    // A row deeper than the open submenus allow is a typing error in the table.
    if (level < 1 || std::size_t(level - 1) > m_open.size())
        throw std::logic_error("menu row '" + item.name + "' has no parent at level " + std::to_string(level - 1));
    m_open.resize(level - 1);
    auto& siblings = level == 1 ? m_items : m_open.back()->children;
    siblings.push_back(std::move(item));
    // Pointers into the vectors stay valid: a submenu only grows until a row at its own
    // level or above closes it, and that row truncates m_open before it is added.
    if (siblings.back().submenu)
        m_open.push_back(&siblings.back());
    return *this;
}

} // namespace sc
