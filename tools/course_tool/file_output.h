// Every byte the tool writes goes through here, so that no failed write goes unreported and none
// leaves a cut-off file: a file is written beside its target under a temporary name, synced and
// checked, then renamed over the target. Any failure removes the temporary file, leaves the
// target as it was and says why in one English line that names the whole path.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace sc {

// Writes the file whole (creating its folder) or leaves it untouched and says why in *error.
// A target that exists and is not a regular file (a folder, a device, a pipe) is refused.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

// Writes to standard output and flushes it; false (and why in *error) when not all of it arrived.
bool writeStandardOutput(const QByteArray& bytes, QString* error);

QByteArray encodePng(const QImage& image);

} // namespace sc
