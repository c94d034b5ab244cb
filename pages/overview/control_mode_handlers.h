// The control-mode page's behaviour: the boxes reveal their frame's explanation lines, and closing
// clears the boxes.
#pragma once

#include "model/page_description.h"

namespace sc {

// Check1_Click: recomputes all seven explanation lines from the boxes' current values.
void showModeExplanations(Event& event);

// Command1_Click (also run by Form_Unload): the common close steps, then the three boxes cleared.
void closeControlModePage(Event& event);

} // namespace sc
