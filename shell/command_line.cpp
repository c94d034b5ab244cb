/*
 * Reads the arguments with QCommandLineParser before any application object exists and decides
 * whether the course runs at all. answerCommandLine names the program and builds a Parser that
 * holds --help, --version and hidden copies of Qt's own options. It then refuses bad input with
 * status 2, or prints help or the version with status 0 (1 if standard output fails), or returns
 * nothing so that start-up goes on. courseHelpText builds its own Parser, so the help and the
 * parsing list the same options.
 */
#include "shell/command_line.h"

#include "servo_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace sc {

namespace {

// This name is used in every message and as both the application and the organization name, from
// which the default QSettings location is built.
constexpr const char* program = "servo-course";

// The options QGuiApplication and QApplication take for themselves, with and without a value.
const QStringList toolkitOptionsWithValue{
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("display"),
    QStringLiteral("geometry"), QStringLiteral("name"), QStringLiteral("title"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("qmljsdebugger")};
// These are registered without a value, so a flag such as -reverse does not swallow the argument
// after it.
const QStringList toolkitFlags{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                               QStringLiteral("dograb"), QStringLiteral("sync")};

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};

    // With single-dash words read as long options, -platform is one option, not -p -l -a…. It also
    // means -hv is read as the unknown option hv, because short options cannot be bundled.
    Parser()
    {
        // Qt's options are written with one dash (-platform offscreen), so every option is.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QStringLiteral(
            "泓曜伺服讲座 (HY Servo Course): a Simplified-Chinese training course on an AC servo drive system.\n"
            "\n"
            "The course opens with its title screen; a click on the picture leads to the main window,\n"
            "whose menu is the table of contents. F1 in any window shows the keys, the version and\n"
            "the licence.\n"
            "\n"
            "The main window's size, position and maximized state are kept between runs in\n"
            "$XDG_CONFIG_HOME/servo-course/servo-course.conf (~/.config/servo-course/servo-course.conf);\n"
            "nothing else is written.\n"
            "\n"
            "The toolkit's own options are accepted too, such as -platform NAME, -display DISPLAY\n"
            "and -style STYLE. A QT_SCALE_FACTOR that is not a positive number is ignored; one\n"
            "outside 1 to 4 is brought into that range."));
        parser.addOption(help);
        parser.addOption(version);
        // Values are accepted here but not read, and hiding them keeps --help down to the course's
        // two options.
        for (const auto& name : toolkitOptionsWithValue) {
            QCommandLineOption option(name, QString(), QStringLiteral("value"));
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
        for (const auto& name : toolkitFlags) {
            QCommandLineOption option(name);
            option.setFlags(QCommandLineOption::HiddenFromHelp);
            parser.addOption(option);
        }
    }
};

// Writes one line on standard error and returns exit status 2, e.g. "servo-course: unexpected
// argument 'x' (see servo-course --help)".
int refuse(const QString& what)
{
    std::fprintf(stderr, "%s: %s (see %s --help)\n", program, qPrintable(what), program);
    return 2;
}

int print(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    // fflush runs whether or not the write was whole, and either a short write or a failed flush
    // gives status 1.
    if (std::fflush(stdout) == 0 && written)
        return 0;
    std::fprintf(stderr, "%s: cannot write to standard output\n", program);
    return 1;
}

} // namespace

QString courseHelpText()
{
    Parser p;
    // The usage line names the program as installed, whatever path it was started by.
    QString text = p.parser.helpText();
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    // Qt's first line is its usage line; everything from its newline on is kept after the course's
    // own usage line.
    return QStringLiteral("Usage: %1 [options]").arg(QLatin1String(program)) + text.mid(end);
}

std::optional<int> answerCommandLine(int argc, char** argv)
{
    // These are set before parsing, so the version output and the settings path see these names.
    QCoreApplication::setApplicationName(QLatin1String(program));
    QCoreApplication::setOrganizationName(QLatin1String(program));
    QCoreApplication::setApplicationVersion(QStringLiteral(SERVO_COURSE_VERSION));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Parser p;
    if (!p.parser.parse(arguments)) {
        const QStringList unknown = p.parser.unknownOptionNames();
        // A one-letter name gets one dash and a longer one gets two: -x gives "unknown option
        // '-x'", and -foo gives "unknown option '--foo'".
        if (!unknown.isEmpty())
            return refuse(QStringLiteral("unknown option '%1%2'")
                              .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first()));
        // Other errors, such as a value option given last with no value, lose their final full
        // stop and capital letter so that they read inside refuse's line.
        QString error = p.parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        return refuse(error.left(1).toLower() + error.mid(1));
    }
    // Help wins over version, and both win over stray arguments: "--help extra" prints the help
    // and exits 0.
    if (p.parser.isSet(p.help))
        return print(courseHelpText());
    if (p.parser.isSet(p.version))
        return print(QStringLiteral("%1 %2\n").arg(QLatin1String(program), QCoreApplication::applicationVersion()));
    if (!p.parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'").arg(p.parser.positionalArguments().first()));
    return std::nullopt;
}

} // namespace sc
