// The reading view's order where a page's geometry reads it wrong: labels that sit on a picture
// read as the picture's own words, in the order the diagram is followed, not in rows across it.
#pragma once

#include "model/page_description.h"

#include <QJsonArray>
#include <QString>

namespace sc {

// The page's controls in the order they are read (full names, "Label1(3)"), or an empty array
// where the geometry gives the order. False (and why in *error) where the order names a control
// the page lacks or one twice.
bool webReadingOrder(const WindowDescription& window, QJsonArray* order, QString* error);

} // namespace sc
