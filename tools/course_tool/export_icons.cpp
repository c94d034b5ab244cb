#include "tools/course_tool/export_icons.h"

#include "shell/app_icon.h"

#include <QDir>

namespace sc {

bool exportIcons(const QString& dir, QString* error)
{
    const QIcon icon = courseIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QDir(dir).filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath(QStringLiteral("servo-course.png"));
        const QPixmap pixmap = icon.pixmap(size, size);
        if (pixmap.size() != QSize(size, size) || !pixmap.save(file)) {
            *error = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
    }
    return true;
}

} // namespace sc
