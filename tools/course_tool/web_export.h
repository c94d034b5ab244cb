// servo-course-tool web DIR: the course as a static web site that runs from a folder or any web
// server: index.html, the course data as a plain script, one runtime script, one style sheet,
// the pictures at 1x and 2x and the two fonts cut down to the course's characters.
#pragma once

#include <QString>

namespace sc {

// The name of the list of files the tool wrote into a site; --force replaces only those.
inline constexpr const char* webSiteListName = ".servo-course-site";

// Writes the whole site into a temporary folder beside `dir`, then moves it into place, so that
// a failure leaves nothing half-written. A `dir` that exists and is not empty is refused unless
// `force`, which replaces what an earlier export wrote there and keeps every other file.
bool exportWebSite(const QString& dir, bool force, QString* error);

} // namespace sc
