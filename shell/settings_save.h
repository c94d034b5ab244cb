// The course's settings (placement and zoom) are written whole or not at all: a full disk or a
// crash never leaves the old file cut off or empty.
#pragma once

#include <QString>
#include <QVariant>

class QSettings;

namespace sc {

// Writes `value` under `key` into the file of `settings` (which is only read, never written
// through), with every other value the file holds. A save that fails leaves the old file as it
// was and is said once per run (and file) on standard error; the course runs on with what it has.
void saveSetting(QSettings& settings, const QString& key, const QVariant& value);

} // namespace sc
