// The manifest that makes the web edition one shareable content object for an LMS.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace sc {

enum class ScormVersion { scorm12, scorm2004 };

// "1.2" or "2004" (the 4th edition); nothing for any other text.
std::optional<ScormVersion> scormVersionNamed(const QString& name);

inline const QString scormManifestName = QStringLiteral("imsmanifest.xml");

// imsmanifest.xml for a site whose start page is index.html: one organization with one item, a
// single resource (the SCO) listing files, paths relative to the site's folder with '/'.
QByteArray scormManifest(ScormVersion version, const QString& title, const QString& courseVersion, const QStringList& files);

} // namespace sc
