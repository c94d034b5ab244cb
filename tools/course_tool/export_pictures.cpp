/*
 * Copies every picture the course's windows embed to DIR/<window>/<control>.<ext>. forEachControl
 * visits each window's controls, and each control with a picture path has that file read and
 * written unchanged through writeFile. The extension is chosen from the format sniffed in the
 * bytes.
 */
#include "tools/course_tool/export_pictures.h"

#include "file_output.h"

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
            // The visitor cannot stop forEachControl early, so once ok is false every later visit
            // returns at once and the first error stays in *error.
            if (c.picture.empty() || !ok)
                return;
            QFile in(QString::fromStdString(c.picture));
            if (!in.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("the embedded picture %1 is missing").arg(in.fileName());
                ok = false;
                return;
            }
            const QByteArray bytes = in.readAll();
            const QString ext = readPictureInfo(bytes).format == PictureFormat::Gif ? QStringLiteral("gif") : QStringLiteral("bmp");
            const QString file = QString::fromStdString(w.name) + QLatin1Char('/') + QString::fromStdString(c.fullName().text())
                                 + QLatin1Char('.') + ext;
            ok = writeFile(QDir(dir).filePath(file), bytes, error);
        });
    }
    return ok;
}

} // namespace sc
