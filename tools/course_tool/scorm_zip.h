// A zip archive, as LMSs take packages: Qt has no public zip writer, so this small one writes
// the common subset every unzip reads (no encryption, no zip64: a course is a few megabytes).
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace sc {

struct ZipEntry {
    QString path; // '/'-separated, relative; stored as UTF-8 and flagged so
    QByteArray bytes;
};

// Each file deflated, or stored where deflating gains nothing (pictures, fonts); all dated
// 1980-01-01 so that one site always gives the same archive.
QByteArray zipArchive(const std::vector<ZipEntry>& entries);

} // namespace sc
