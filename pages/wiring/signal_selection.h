// The selection rule shared by the four I/F signal pages.
#pragma once

#include "model/page_description.h"

namespace sc {

// Option1(10) is the diagram option on every signal page; indices from the signal count to 9 are unused.
inline constexpr int diagramOptionIndex = 10;

// Option1_Click: recomputes the whole area right of the option column from the option group,
// Frame1(i) from Option1(i) for every signal, then Image1 from the diagram option. The clicked
// Index is ignored, so a repeated or programmatic selection always ends in a consistent state.
Handler signalSelection(int signalCount);

} // namespace sc
