#include "tools/course_tool/export_pictures.h"

#include "model/picture_format.h"
#include "shell/course.h"

#include <QDir>
#include <QFile>

namespace sc {

bool exportPictures(const QString& dir, QString* error)
{
    bool ok = true;
    for (const auto& w : courseWindows()) {
        forEachControl(w.controls, [&](const Control& c, const Control*) {
            if (c.picture.empty() || !ok)
                return;
            QFile in(QString::fromStdString(c.picture));
            if (!in.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("%1: %2").arg(in.fileName(), in.errorString());
                ok = false;
                return;
            }
            const QByteArray bytes = in.readAll();
            const QString ext = readPictureInfo(bytes).format == PictureFormat::Gif ? QStringLiteral("gif") : QStringLiteral("bmp");
            const QString folder = QDir(dir).filePath(QString::fromStdString(w.name));
            QDir().mkpath(folder);
            QFile out(QDir(folder).filePath(QString::fromStdString(c.fullName().text()) + QLatin1Char('.') + ext));
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
                *error = QStringLiteral("%1: %2").arg(out.fileName(), out.errorString());
                ok = false;
            }
        });
    }
    return ok;
}

} // namespace sc
