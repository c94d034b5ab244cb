// servo-course-tool: for authors and reviewers, beside the course (which takes no command line).
//   dump                                   every window description as JSON
//   render PAGE OUT.png [--size WxH] [--click CONTROL]...
//   render --all DIR [--size WxH]          every window and state, plus DIR/index.html
//   pictures DIR                           every embedded picture, byte for byte
//   icons DIR                              the desktop icon in the hicolor layout (for installing)
//   export-ui PAGE|--all DIR               pages as Qt Designer .ui files, their pictures beside them
#include "tools/course_tool/dump_json.h"
#include "tools/course_tool/export_icons.h"
#include "tools/course_tool/export_pictures.h"
#include "tools/course_tool/export_ui.h"
#include "tools/course_tool/render_page.h"

#include "shell/course.h"
#include "shell/menu_font.h"
#include "shell/toolkit_language.h"

#include <QApplication>
#include <QJsonDocument>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: servo-course-tool dump\n"
                         "       servo-course-tool render PAGE OUT.png [--size WxH] [--click CONTROL]...\n"
                         "       servo-course-tool render --all DIR [--size WxH]\n"
                         "       servo-course-tool pictures DIR\n"
                         "       servo-course-tool icons DIR\n"
                         "       servo-course-tool export-ui PAGE|--all DIR\n");
    return 2;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "servo-course-tool: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Renders are offscreen unless a platform is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    sc::applyMenuFont(); // renders show the menu as the course does
    sc::installToolkitChinese(app);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();

    if (command == QLatin1String("dump") && args.isEmpty()) {
        const QByteArray json = QJsonDocument(sc::catalogueToJson(sc::courseWindows())).toJson(QJsonDocument::Indented);
        std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        return 0;
    }
    if (command == QLatin1String("pictures") && args.size() == 1) {
        QString error;
        return sc::exportPictures(args.first(), &error) ? 0 : fail(error);
    }
    if (command == QLatin1String("icons") && args.size() == 1) {
        QString error;
        return sc::exportIcons(args.first(), &error) ? 0 : fail(error);
    }
    if (command == QLatin1String("export-ui") && args.size() == 2) {
        QString error;
        const bool ok = args[0] == QLatin1String("--all") ? sc::exportAllUi(args[1], &error) : sc::exportUi(args[0], args[1], &error);
        return ok ? 0 : fail(error);
    }
    if (command == QLatin1String("render")) {
        sc::RenderRequest request;
        bool all = false;
        QStringList positional;
        for (int i = 0; i < args.size(); ++i) {
            const QString& a = args[i];
            if (a == QLatin1String("--all"))
                all = true;
            else if (a == QLatin1String("--size") && i + 1 < args.size()) {
                const QStringList wh = args[++i].split(QLatin1Char('x'));
                if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
                    return usage();
                request.size = QSize(wh[0].toInt(), wh[1].toInt());
            } else if (a == QLatin1String("--click") && i + 1 < args.size())
                request.clicks << args[++i];
            else
                positional << a;
        }
        QString error;
        if (all && positional.size() == 1)
            return sc::renderAll(positional.first(), request.size, &error) ? 0 : fail(error);
        if (all || positional.size() != 2)
            return usage();
        request.page = positional[0];
        const QImage image = sc::renderPage(request, &error);
        if (image.isNull())
            return fail(error);
        if (!image.save(positional[1]))
            return fail(QStringLiteral("cannot write %1").arg(positional[1]));
        return 0;
    }
    return usage();
}
