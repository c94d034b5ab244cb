// Every byte the tool writes goes through here, so that no failed write goes unreported:
// a full disk, a missing folder or a closed standard output is an error that names the whole path.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace sc {

// Writes the file whole (creating its folder) or leaves it untouched and says why in *error.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

// Writes to standard output and flushes it; false (and why in *error) when not all of it arrived.
bool writeStandardOutput(const QByteArray& bytes, QString* error);

QByteArray encodePng(const QImage& image);

} // namespace sc
