// servo-course-tool: for authors and reviewers, beside the course. See --help for the commands.
#include "tools/course_tool/course_state.h"
#include "tools/course_tool/dump_json.h"
#include "tools/course_tool/export_icons.h"
#include "tools/course_tool/export_pictures.h"
#include "tools/course_tool/export_ui.h"
#include "tools/course_tool/file_output.h"
#include "tools/course_tool/render_page.h"
#include "tools/course_tool/scorm_package.h"
#include "tools/course_tool/search_command.h"
#include "tools/course_tool/web_export.h"

#include "shell/course.h"
#include "shell/key_table.h"
#include "shell/menu_font.h"
#include "shell/startup_environment.h"
#include "shell/toolkit_language.h"
#include "servo_version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

// The name used in every message, in the help's usage line, in the version line and as the
// application name.
constexpr const char* program = "servo-course-tool";

// Shown by --help ahead of the parser's own option list. The limits quoted here are plain text,
// while the checks in main take theirs from sc's constants.
const QString description = QStringLiteral(
    "Inspects and renders the windows of the servo drive course (servo-course), without a display.\n"
    "\n"
    "Commands:\n"
    "  list                                   every window with its caption, one a line\n"
    "  dump                                   every window description as JSON\n"
    "  keys                                   every key of the course as JSON (key, standard, where,\n"
    "                                         action, zh, en)\n"
    "  render PAGE OUT.png [--size WxH] [--zoom PERCENT|fit] [--scale FACTOR] [--click CONTROL]...\n"
    "                                         one window (a page opens in the main window), after\n"
    "                                         clicking the controls in turn, e.g. --click 'Option1(3)'\n"
    "  render --all DIR [--size WxH] [--zoom PERCENT|fit] [--scale FACTOR]\n"
    "                                         every window and interactive state, and DIR/index.html\n"
    "  pictures DIR                           every embedded picture, byte for byte\n"
    "  icons DIR                              the desktop icon, PNG sizes and SVG, in the hicolor layout\n"
    "  export-ui PAGE DIR | export-ui --all DIR\n"
    "                                         pages as Qt Designer .ui files, their pictures beside them\n"
    "  state [--scenario FILE]                the course's state as JSON (screen, menu greying, open\n"
    "                                         pages, each control's visible/enabled/focused/checked),\n"
    "                                         after the steps of FILE: a JSON list such as\n"
    "                                         [{\"enter\": true}, {\"tick\": 3}, {\"menu\": \"PR02\"},\n"
    "                                          {\"click\": \"Option1(3)\"}, {\"key\": \"Shift+Tab\"}, {\"close\": true}]\n"
    "  web DIR [--force]                      the course as a static web site (open DIR/index.html);\n"
    "                                         --force replaces what an earlier export wrote into DIR\n"
    "  web DIR --scorm 1.2|2004 [--zip FILE]  the site as a SCORM package for an LMS: DIR/imsmanifest.xml,\n"
    "                                         and the zip to upload (FILE, outside DIR)\n"
    "  search QUERY [--json]                  what the course's find window (Ctrl+F) finds: one result\n"
    "                                         a line (window, control, the line found), or JSON\n"
    "\n"
    "Renders are 800x600 unless --size says otherwise (1x1 to 4096x4096); a size the window\n"
    "cannot take is an error. Pages are shown at their stored size unless --zoom says otherwise\n"
    "(25 to 800 percent, or fit: whole in the page area); --scale renders a high-density screen\n"
    "(device pixels per pixel, 0.5 to 4; --size counts device pixels).\n"
    "Every file is written whole or not at all: beside its target under a temporary name, then\n"
    "renamed over it. QT_SCALE_FACTOR is ignored (renders take --scale).\n"
    "Exit status: 0 done, 1 failed (with a message), 2 wrong command line.");

// Qt's platform notes ("This plugin does not support propagateSizeHints()", "XDG_RUNTIME_DIR not
// set") are about windows and sessions the tool never has: they are noise in its output.
QtMessageHandler qtHandler = nullptr;
// Drops notes in the qt.qpa category and the two known message prefixes, and passes everything
// else to the handler that was installed before. A fatal message is passed on even when it
// matches, so the filter never swallows an abort.
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool platformNote = (context.category && QByteArray(context.category).startsWith("qt.qpa"))
                              || text.startsWith(QLatin1String("This plugin does not support"))
                              || text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"));
    if (!platformNote || type == QtFatalMsg)
        qtHandler(type, context, text);
}

// A usage error: one line on stderr naming the program and pointing to --help, with exit status 2.
int refuse(const QString& what)
{
    std::fprintf(stderr, "%s: %s (see %s --help)\n", program, qPrintable(what), program);
    return 2;
}

// A run-time failure: one line on stderr, with exit status 1.
int fail(const QString& message)
{
    std::fprintf(stderr, "%s: %s\n", program, qPrintable(message));
    return 1;
}

// Output goes through writeStandardOutput, so a closed pipe or a full disk turns into status 1 and
// a message rather than being lost.
int print(const QByteArray& text)
{
    QString error;
    return sc::writeStandardOutput(text, &error) ? 0 : fail(error);
}

// Gives one line per window, name and caption separated by a tab, in courseWindows order; a window
// "show1" captioned "Demo", for example, gives "show1\tDemo\n".
QByteArray windowList()
{
    QByteArray list;
    for (const auto& w : sc::courseWindows())
        list += QByteArray::fromStdString(w.name) + '\t' + QByteArray::fromStdString(w.caption) + '\n';
    return list;
}

} // namespace

// The order of steps matters. The platform and scale environment and the message handler are set
// before QApplication is constructed, since the application reads them while starting. Options are
// then parsed and checked against the command, and each command checks its argument count before
// doing any work.
int main(int argc, char** argv)
{
    // Renders are offscreen unless a platform is asked for, and at the scale --scale gives.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Dropping QT_SCALE_FACTOR stops a user's setting from changing render sizes; only --scale
    // sets the scale.
    qunsetenv("QT_SCALE_FACTOR");
    qtHandler = qInstallMessageHandler(withoutPlatformNotes);
    sc::DisplayOpening opening(program); // a platform that cannot start: one line, no abort
    QApplication app(argc, argv);
    opening.done();
    QApplication::setApplicationName(QLatin1String(program));
    QApplication::setApplicationVersion(QStringLiteral(SERVO_COURSE_VERSION));
    // The tool's messages are English; so are the system's reasons quoted in them.
    std::setlocale(LC_MESSAGES, "C");
    sc::applyMenuFont(); // renders show the menu as the course does

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and exit."));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("render: the screen size, as WIDTHxHEIGHT."), QStringLiteral("WxH"));
    const QCommandLineOption click(QStringLiteral("click"), QStringLiteral("render: click this control first; may be repeated."),
                                   QStringLiteral("CONTROL"));
    const QCommandLineOption all(QStringLiteral("all"), QStringLiteral("render: every window and state into a folder."));
    const QCommandLineOption zoom(QStringLiteral("zoom"), QStringLiteral("render: the page zoom, a percent or fit."), QStringLiteral("PERCENT"));
    const QCommandLineOption scale(QStringLiteral("scale"), QStringLiteral("render: the screen's scale, device pixels per pixel."),
                                   QStringLiteral("FACTOR"));
    const QCommandLineOption scenario(QStringLiteral("scenario"), QStringLiteral("state: run these steps first (a JSON file)."), QStringLiteral("FILE"));
    const QCommandLineOption force(QStringLiteral("force"), QStringLiteral("web: replace the site an earlier export wrote into DIR."));
    const QCommandLineOption scorm(QStringLiteral("scorm"), QStringLiteral("web: make the site a SCORM 1.2 or 2004 package."), QStringLiteral("VERSION"));
    const QCommandLineOption zip(QStringLiteral("zip"), QStringLiteral("web --scorm: also write the package's zip."), QStringLiteral("FILE"));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("search: the results as JSON."));
    parser.addOptions({help, version, size, zoom, scale, click, all, scenario, force, scorm, zip, json});
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("list, dump, keys, render, pictures, icons, export-ui, state, web or search."));
    parser.addPositionalArgument(QStringLiteral("arguments"), QStringLiteral("What the command works on."), QStringLiteral("[arguments...]"));

    // Unknown options get their own wording, with the dash form rebuilt from the name's length:
    // "x" gives "-x" and "zoo" gives "--zoo". Other parse errors have their first letter lowered
    // and a final full stop removed, so they fit the "program: message" line.
    if (!parser.parse(app.arguments())) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refuse(QStringLiteral("unknown option '%1%2'").arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first()));
        QString error = parser.errorText();
        error.chop(error.endsWith(QLatin1Char('.')) ? 1 : 0);
        return refuse(error.left(1).toLower() + error.mid(1));
    }
    // Help is checked before version, so when both are given the help is shown; either one ends
    // the run before any command is looked at.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        // helpText starts with "Usage: " and the executable path as it was run. The regex swaps
        // that path for the program name, so the help reads the same however the tool is invoked.
        text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: %1").arg(QLatin1String(program)));
        return print(text.toUtf8());
    }
    if (parser.isSet(version))
        return print(QByteArray(program) + ' ' + SERVO_COURSE_VERSION + '\n');

    QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return refuse(QStringLiteral("no command given"));
    // takeFirst leaves args holding only the command's own arguments, which are what the takes
    // counts refer to.
    const QString command = args.takeFirst();
    const bool isRender = command == QLatin1String("render");
    const bool isExportUi = command == QLatin1String("export-ui");
    // --all also belongs to export-ui, so it is exempt from this check only for export-ui. An
    // unknown command given render options is refused here, for the option, before the
    // unknown-command message is reached.
    if (!isRender && (parser.isSet(size) || parser.isSet(zoom) || parser.isSet(scale) || parser.isSet(click) || (parser.isSet(all) && !isExportUi)))
        return refuse(QStringLiteral("--size, --zoom, --scale, --click and --all are options of render, not of %1").arg(command));

    if (command != QLatin1String("state") && parser.isSet(scenario))
        return refuse(QStringLiteral("--scenario is an option of state, not of %1").arg(command));
    if (parser.isSet(json) && command != QLatin1String("search"))
        return refuse(QStringLiteral("--json is an option of search, not of %1").arg(command));

    // Returns nothing when the argument count is exactly right, and otherwise the usage-error
    // status; each caller returns *r when one comes back.
    const auto takes = [&](int count, const char* what) -> std::optional<int> {
        if (args.size() == count)
            return std::nullopt;
        return refuse(QStringLiteral("%1 takes %2").arg(command, QLatin1String(what)));
    };
    if (parser.isSet(force) && command != QLatin1String("web"))
        return refuse(QStringLiteral("--force is an option of web, not of %1").arg(command));
    if ((parser.isSet(scorm) || parser.isSet(zip)) && command != QLatin1String("web"))
        return refuse(QStringLiteral("--scorm and --zip are options of web, not of %1").arg(command));
    // --zip without --scorm is refused as a usage error instead of being ignored.
    if (parser.isSet(zip) && !parser.isSet(scorm))
        return refuse(QStringLiteral("--zip writes the SCORM package: give --scorm 1.2 or --scorm 2004 with it"));
    // The output is the last argument; an empty name would write into the folder the tool was
    // started in.
    const auto unnamedOutput = [&]() -> std::optional<int> {
        // args.last() always has an element here, because every caller first passed takes with a
        // count of one or two.
        if (!args.last().isEmpty())
            return std::nullopt;
        return fail(QStringLiteral("cannot write \"\": the name of the output is empty"));
    };
    QString error;
    if (command == QLatin1String("web")) {
        if (auto r = takes(1, "one argument, the folder DIR"))
            return *r;
        // scormVersionNamed is called even without --scorm; only a value that is given but not
        // recognised is refused.
        const auto scormVersion = sc::scormVersionNamed(parser.value(scorm));
        if (parser.isSet(scorm) && !scormVersion)
            return refuse(QStringLiteral("--scorm wants 1.2 or 2004, not '%1'").arg(parser.value(scorm)));
        // The zip location is checked against DIR before anything is written, so a bad --zip
        // leaves DIR untouched.
        if (parser.isSet(zip) && !(error = sc::scormZipProblem(args.first(), parser.value(zip))).isEmpty())
            return refuse(error);
        // The site is exported first and the package is then made in the same DIR, so the package
        // step only runs once the site has been written; a failure in either gives status 1.
        if (!sc::exportWebSite(args.first(), parser.isSet(force), &error, scormVersion ? QStringList{sc::scormManifestName} : QStringList{}))
            return fail(error);
        if (scormVersion && !sc::writeScormPackage(args.first(), *scormVersion, parser.value(zip), &error))
            return fail(error);
        return 0;
    }
    if (command == QLatin1String("list")) {
        if (auto r = takes(0, "no arguments"))
            return *r;
        return print(windowList());
    }
    if (command == QLatin1String("keys")) {
        if (auto r = takes(0, "no arguments"))
            return *r;
        return print(sc::courseKeysJson());
    }
    if (command == QLatin1String("dump")) {
        if (auto r = takes(0, "no arguments"))
            return *r;
        return print(QJsonDocument(sc::catalogueToJson(sc::courseWindows())).toJson(QJsonDocument::Indented));
    }
    if (command == QLatin1String("state")) {
        if (auto r = takes(0, "no arguments (the steps come with --scenario FILE)"))
            return *r;
        // Without --scenario the step list stays empty, so the state printed is the course's
        // starting state.
        QJsonArray steps;
        if (parser.isSet(scenario)) {
            const auto read = sc::readScenario(parser.value(scenario), &error);
            if (!read)
                return fail(error);
            steps = *read;
        }
        const auto state = sc::scenarioState(steps, &error);
        if (!state)
            return fail(error);
        return print(QJsonDocument(*state).toJson(QJsonDocument::Indented));
    }
    if (command == QLatin1String("search")) {
        if (auto r = takes(1, "one argument, the QUERY"))
            return *r;
        return print(sc::searchOutput(args.first(), parser.isSet(json)));
    }
    if (command == QLatin1String("pictures")) {
        if (auto r = takes(1, "one argument, the folder DIR"))
            return *r;
        if (auto r = unnamedOutput())
            return *r;
        return sc::exportPictures(args.first(), &error) ? 0 : fail(error);
    }
    if (command == QLatin1String("icons")) {
        if (auto r = takes(1, "one argument, the folder DIR"))
            return *r;
        if (auto r = unnamedOutput())
            return *r;
        return sc::exportIcons(args.first(), &error) ? 0 : fail(error);
    }
    if (isExportUi) {
        if (parser.isSet(all)) {
            if (auto r = takes(1, "with --all one argument, the folder DIR"))
                return *r;
            if (auto r = unnamedOutput())
                return *r;
            return sc::exportAllUi(args.first(), &error) ? 0 : fail(error);
        }
        if (auto r = takes(2, "two arguments, PAGE and DIR"))
            return *r;
        if (auto r = unnamedOutput())
            return *r;
        // args[0] is PAGE and args[1] is DIR, as the count check above guarantees.
        return sc::exportUi(args[0], args[1], &error) ? 0 : fail(error);
    }
    if (isRender) {
        // Every other command has returned by this point, so only renders see the toolkit's
        // Chinese words. The tool's messages stay English, because LC_MESSAGES was set to "C" and
        // its own strings are English.
        sc::installToolkitChinese(app); // renders show the toolkit's words as the course does; messages stay English
        sc::RenderRequest request;
        if (parser.isSet(size)) {
            // Allowing at most nine digits per side keeps toInt from overflowing, so a large value
            // reaches isRenderSize as a number and gets the range message; "5000x10", for example,
            // matches here and is refused by range.
            static const QRegularExpression form(QStringLiteral("^(\\d{1,9})x(\\d{1,9})$"));
            const auto m = form.match(parser.value(size));
            if (!m.hasMatch())
                return refuse(QStringLiteral("--size wants WIDTHxHEIGHT, such as 1024x768, not '%1'").arg(parser.value(size)));
            request.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
            if (!sc::isRenderSize(request.size))
                return refuse(QStringLiteral("--size %1 is outside 1x1 to %2x%2").arg(parser.value(size)).arg(sc::largestRenderSide));
        }
        if (parser.isSet(zoom) && !sc::parseZoom(parser.value(zoom), &request.zoom))
            return refuse(QStringLiteral("--zoom wants fit or a whole percent from %1 to %2, not '%3'")
                              .arg(sc::smallestRenderZoom).arg(sc::largestRenderZoom).arg(parser.value(zoom)));
        if (parser.isSet(scale)) {
            bool ok = false;
            request.scale = parser.value(scale).toDouble(&ok);
            if (!ok || !std::isfinite(request.scale) || request.scale < sc::smallestRenderScale || request.scale > sc::largestRenderScale)
                return refuse(QStringLiteral("--scale wants a factor from %1 to %2, such as 1.5, not '%3'")
                                  .arg(sc::smallestRenderScale).arg(sc::largestRenderScale).arg(parser.value(scale)));
        }
        // --all renders every window on its own terms, so a click list has nothing to apply to and
        // is refused rather than ignored.
        if (parser.isSet(all)) {
            if (parser.isSet(click))
                return refuse(QStringLiteral("render --all takes no --click"));
            if (auto r = takes(1, "with --all one argument, the folder DIR"))
                return *r;
            if (auto r = unnamedOutput())
                return *r;
            return sc::renderAll(args.first(), request, &error) ? 0 : fail(error);
        }
        if (auto r = takes(2, "two arguments, PAGE and OUT.png"))
            return *r;
        if (auto r = unnamedOutput())
            return *r;
        request.page = args[0];
        request.clicks = parser.values(click);
        const QImage image = sc::renderPage(request, &error);
        // A null image means the render failed and its reason is already in error; otherwise the
        // PNG is written whole through writeFile.
        if (image.isNull() || !sc::writeFile(args[1], sc::encodePng(image), &error))
            return fail(error);
        return 0;
    }
    // Reached by any command no branch took, after the option checks have already passed.
    return refuse(QStringLiteral("unknown command '%1'").arg(command));
}
