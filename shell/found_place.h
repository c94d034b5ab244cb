// Opening a search result as a learner would reach it: the page opens as its menu item opens it
// (or comes to the front), a hidden frame or explanation line is shown by the page's own choices
// (an option chosen, a box ticked: the page stays in a state the learner can reach), and the
// place found is scrolled into view and marked for a moment.
#pragma once

namespace sc {

class Forms;
struct SearchResult;

// How long the mark stays on the place found.
inline constexpr int foundMarkMs = 1500;

void showFoundPlace(Forms& forms, const SearchResult& result);

} // namespace sc
