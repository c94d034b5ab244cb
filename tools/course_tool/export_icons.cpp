/*
 * Writes the course icon into a freedesktop hicolor tree. exportIcons asks courseIcon for a raster
 * picture at each of seven fixed sizes and writes each one as PNG through writeFile, stopping at
 * the first failure. It then writes the scalable entry, which scalableEmblem produces by replaying
 * the emblem drawing into an SVG generator.
 */
#include "tools/course_tool/export_icons.h"

#include "file_output.h"

#include "shell/app_icon.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

namespace sc {

namespace {

QByteArray scalableEmblem()
{
    constexpr int size = 256; // the user units of the drawing; the picture scales freely
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setTitle(QStringLiteral("servo-course"));
    QPainter painter(&generator);
    paintCourseEmblem(painter, size);
    // The painter must end before the buffer is read, so that the generator has written the
    // closing part of the SVG.
    painter.end();
    return svg.data();
}

} // namespace

bool exportIcons(const QString& dir, QString* error)
{
    const QIcon icon = courseIcon();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString file = QDir(dir).filePath(QStringLiteral("hicolor/%1x%1/apps/servo-course.png").arg(size));
        const QPixmap pixmap = icon.pixmap(size, size);
        // QIcon::pixmap may hand back a smaller picture than it was asked for. Any size mismatch
        // therefore stops the export instead of filing, say, a 16x16 picture under 24x24.
        if (pixmap.size() != QSize(size, size)) {
            *error = QStringLiteral("the icon has no %1 x %1 picture").arg(size);
            return false;
        }
        if (!writeFile(file, encodePng(pixmap.toImage()), error))
            return false;
    }
    return writeFile(QDir(dir).filePath(QStringLiteral("hicolor/scalable/apps/servo-course.svg")), scalableEmblem(), error);
}

} // namespace sc
