// servo-draw-assets ASSETS_DIR [FILE...]: draws every picture (or the named ones) and writes it
// in its stored form below ASSETS_DIR. Run through the build target `assets`.
#include "artwork/artwork.h"
#include "tools/image_writer/picture_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Drops the program name, so the first argument is the assets directory.
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: servo-draw-assets ASSETS_DIR [FILE...]\n");
        return 2;
    }
    const QDir root(args.first());
    const QStringList only = args.mid(1);
    int failures = 0;
    for (const auto& art : sc::allArtwork()) {
        const QString file = QString::fromStdString(art.file);
        // With names given, only artwork whose stored path matches one of them exactly is drawn.
        if (!only.isEmpty() && !only.contains(file))
            continue;
        const QImage drawn = art.draw();
        // A drawing at the wrong size is counted as a failure and no file is written, so a stored
        // file never changes size.
        if (drawn.size() != art.size) {
            std::fprintf(stderr, "%s: drawn %dx%d, stored size is %dx%d\n", art.file.c_str(), drawn.width(),
                         drawn.height(), art.size.width(), art.size.height());
            ++failures;
            continue;
        }
        const QString path = root.filePath(file);
        // Creates any missing subdirectories of the stored path first.
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(sc::encodePicture(drawn, art.format)) < 0) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.errorString()));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    // Exits 1 if any picture failed, but still writes all the others; 0 if none failed.
    return failures ? 1 : 0;
}
