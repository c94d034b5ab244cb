// servo-course-tool web DIR: the course as a static web site that runs from a folder or any web
// server: index.html, the course data as a script that sets one global, one runtime script, one style sheet,
// the pictures at 1x and 2x and the two fonts cut down to the course's characters.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sc {

// The name of the list of files the tool wrote into a site; --force replaces only those.
inline constexpr const char* webSiteListName = ".servo-course-site";

// Writes the whole site into a temporary folder beside `dir`, then moves it into place, so that
// a failure leaves nothing half-written. A `dir` that exists and is not empty is refused unless
// `force`, which replaces what an earlier export wrote there and keeps every other file.
// `writtenAfter` names files the tool itself adds to the site afterwards (the SCORM manifest):
// listed as the tool's, a later --force export replaces or removes them too.
bool exportWebSite(const QString& dir, bool force, QString* error, const QStringList& writtenAfter = {});

// A runtime or style source as the site ships it: without its indentation, blank lines and
// whole-line comments. Line breaks stay, so the script means what it meant; a source with a line
// that a template literal or a string continues past is shipped as written.
QByteArray shippedSource(const QByteArray& source);

} // namespace sc
