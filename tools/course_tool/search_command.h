// servo-course-tool search: what the course's find window finds, for authors and scripts.
#pragma once

#include <QByteArray>
#include <QString>

namespace sc {

// One result a line (window, control, the line found, tab-separated; the title's control is
// "Caption", a menu caption's its item), or as JSON. Nothing found: nothing (JSON: no results).
QByteArray searchOutput(const QString& query, bool json);

} // namespace sc
