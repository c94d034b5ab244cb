// The description of every window as JSON: effective values, defaults applied.
#pragma once

#include "model/page_description.h"

#include <QJsonObject>

#include <vector>

namespace sc {

QJsonObject windowToJson(const WindowDescription& w);
QJsonObject controlToJson(const Control& c);
QJsonObject catalogueToJson(const std::vector<WindowDescription>& windows); // {"windows": [...]}

QString colourText(Colour c); // "#RRGGBB" or "system:N"

} // namespace sc
