// Row builders of the scheme every I/F signal page follows: the parts that look the same on all
// four pages are fixed here, the columns that differ stay arguments, in the tables' column order.
#pragma once

#include "pages/course_page.h"

#include <string>
#include <vector>

namespace sc {

// Label1: the page title at the top left.
Control signalPageTitle(std::string caption);

// Option1(index): one signal option of the column, 黑体 18 bold.
Control signalOption(int index, int left, int top, int width, int height, std::string caption, int tabIndex);

// Option1(10): "显示线路图" at the top right beside the close button.
Control diagramOption(int tabIndex);

// Frame1(index): a signal's explanation frame, grey with a yellow caption, hidden until chosen.
Control explanationFrame(int index, int left, int top, int width, int height, std::string caption, int tabIndex,
                         std::vector<Control> lines);

// Label2(index): one explanation line inside a frame, 宋体 24 bold in default colours.
Control explanationLine(int index, int left, int top, int width, int height, std::string text, int tabIndex);

// Image1: the group's wiring diagram, scaled to its box, hidden until the diagram option is chosen.
Control wiringDiagram(const std::string& page, int left, int top, int width, int height);

// The window of a signal page, with the selection rule for its signal count bound as Option1_Click.
WindowDescription signalPage(std::string name, std::string caption, std::string menuItem, int signalCount,
                             std::vector<Control> controls);

} // namespace sc
