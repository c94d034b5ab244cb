/*
 * Maps zoom factors to the steps in zoomLevels by their rounded percent, and writes and reads a
 * zoom as settings text.
 */
#include "shell/zoom_levels.h"

#include <algorithm>
#include <cmath>

namespace sc {

namespace {

// A fitted zoom of 149.6 % is "at" 150 %: the next step up is 175.
int percentOf(double factor)
{
    return int(std::lround(factor * 100));
}

} // namespace

int zoomLevelAbove(double factor)
{
    const int now = percentOf(factor);
    // upper_bound gives the first step strictly above: 137 → 150, 150 → 175, 400 or more → 400.
    const auto it = std::ranges::upper_bound(zoomLevels, now);
    return it == zoomLevels.end() ? zoomLevels.back() : *it;
}

int zoomLevelBelow(double factor)
{
    const int now = percentOf(factor);
    // lower_bound finds the first step at or above, so the one before it is strictly below: 137 →
    // 125, 125 → 110, 50 or less → 50.
    const auto it = std::ranges::lower_bound(zoomLevels, now);
    return it == zoomLevels.begin() ? zoomLevels.front() : *std::prev(it);
}

QString zoomSetting(const PageZoom& zoom)
{
    return zoom.fit ? QStringLiteral("fit") : QString::number(percentOf(zoom.factor));
}

PageZoom zoomFromSetting(const QString& text)
{
    if (text == QLatin1String("fit"))
        return PageZoom::fitted();
    bool ok = false;
    const int percent = text.toInt(&ok);
    // Non-numbers and percents outside 50–400 give a default PageZoom.
    if (!ok || percent < zoomLevels.front() || percent > zoomLevels.back())
        return {};
    return PageZoom::fixed(percent / 100.0);
}

} // namespace sc
