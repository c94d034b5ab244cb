// The web edition as a package for an LMS: the site's folder gets its manifest, and the zip an
// LMS uploads holds that folder with the manifest at its root.
#pragma once

#include "tools/course_tool/scorm_manifest.h"

#include <QString>

namespace sc {

// What keeps zipPath from holding the site in siteDir (it lies inside it), or empty: checked
// before the site is written.
QString scormZipProblem(const QString& siteDir, const QString& zipPath);

// Writes imsmanifest.xml into siteDir listing every file there (hidden ones, the tool's own
// bookkeeping, excepted), then, when zipPath is not empty,
// the zip of the whole folder. The zip may not lie inside the folder it holds.
bool writeScormPackage(const QString& siteDir, ScormVersion version, const QString& zipPath, QString* error);

} // namespace sc
