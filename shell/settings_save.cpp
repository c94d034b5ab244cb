#include "shell/settings_save.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSettings>

#include <cstdio>
#include <map>
#include <set>

namespace sc {

namespace {

// The toolkit's own save writes through a buffer and does not notice when that buffer cannot be
// written as the file is closed: on a full disk it renames an empty file over the settings. So
// the toolkit writes a new file beside the old one, the new file is read back and compared, and
// only a file that holds every value replaces the old one.
bool writeWhole(const QString& file, const std::map<QString, QVariant>& values)
{
    const QFileInfo info(file);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += letters.at(QRandomGenerator::global()->bounded(letters.size()));
    const QString fresh = file + QLatin1Char('.') + suffix;
    bool ok = false;
    {
        QSettings out(fresh, QSettings::IniFormat);
        for (const auto& [key, value] : values)
            out.setValue(key, value);
        out.sync();
        ok = out.status() == QSettings::NoError;
    }
    if (ok) {
        const QSettings back(fresh, QSettings::IniFormat);
        ok = back.status() == QSettings::NoError && back.allKeys().size() == qsizetype(values.size());
        for (auto it = values.begin(); ok && it != values.end(); ++it)
            ok = back.value(it->first) == it->second;
    }
    if (ok) {
        // The toolkit reads a settings file again only when its size or its time (in
        // milliseconds) changed: a new file of the old size saved within the same millisecond
        // is made a millisecond newer.
        const QDateTime old = info.exists() ? info.lastModified() : QDateTime();
        QFile written(fresh);
        if (old.isValid() && info.size() == written.size() && QFileInfo(fresh).lastModified() <= old
            && written.open(QIODevice::ReadWrite))
            written.setFileTime(old.addMSecs(1), QFileDevice::FileModificationTime);
        written.close();
        ok = std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()) == 0;
    }
    if (!ok)
        QFile::remove(fresh);
    return ok;
}

} // namespace

void saveSetting(QSettings& settings, const QString& key, const QVariant& value)
{
    settings.sync(); // nothing is written through it: this reads what another run may have saved
    std::map<QString, QVariant> values;
    for (const QString& k : settings.allKeys())
        values[k] = settings.value(k);
    values[key] = value;
    if (writeWhole(settings.fileName(), values)) {
        settings.sync(); // reads the new file, so that it answers what was saved
        return;
    }
    static std::set<QString> said; // once a file: every zoom step would say it again
    if (!said.insert(settings.fileName()).second)
        return;
    std::fprintf(stderr, "servo-course: cannot save the settings in %s (is the disk full?); they stay as they were\n",
                 qPrintable(settings.fileName()));
    std::fflush(stderr);
}

} // namespace sc
