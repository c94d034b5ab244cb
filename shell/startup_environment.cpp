#include "shell/startup_environment.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace sc {

namespace {

constexpr const char* program = "servo-course";

} // namespace

void ignoreUnusableScaleFactor()
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const QString text = qEnvironmentVariable("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = text.toDouble(&ok);
    if (ok && std::isfinite(factor) && factor > 0)
        return;
    std::fprintf(stderr, "%s: ignoring QT_SCALE_FACTOR=\"%s\", which is not a positive number; the scale is 1\n", program,
                 qPrintable(text));
    qunsetenv("QT_SCALE_FACTOR");
}

namespace {

// What the toolkit says while it opens the display: held back, and either replayed (the display
// opened) or condensed into the one line that says why it did not.
struct HeldMessage {
    QtMsgType type;
    const char* category; // static strings of the logging categories
    QString text;
};

std::mutex openingMutex;
std::condition_variable openingDone;
bool opened = false;
std::vector<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
std::thread watchdog;

QString platformAskedFor()
{
    // -platform NAME on the command line is read by Qt from argv; the environment is the fallback.
    const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
    return fromEnvironment.isEmpty() ? QStringLiteral("xcb") : fromEnvironment;
}

QString whyNot(const QString& fatal)
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    for (const auto& m : held) {
        const auto match = notFound.match(m.text);
        if (match.hasMatch()) {
            const auto list = available.match(fatal);
            return QStringLiteral("there is no platform \"%1\"%2")
                .arg(match.captured(1), list.hasMatch() ? QStringLiteral(" (available: %1)").arg(list.captured(1)) : QString());
        }
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    if (platformAskedFor().startsWith(QLatin1String("xcb")))
        return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                 : QStringLiteral("\"%1\": no X server answers there").arg(display);
    return QStringLiteral("the platform \"%1\" did not start").arg(platformAskedFor());
}

[[noreturn]] void cannotOpen(const QString& why)
{
    std::fprintf(stderr, "%s: cannot open the display: %s\n", program, qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1); // no abort, no core dump; nothing of the course exists yet
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    std::unique_lock lock(openingMutex);
    if (type == QtFatalMsg)
        cannotOpen(whyNot(text));
    held.push_back({type, context.category, text});
}

} // namespace

DisplayOpening::DisplayOpening()
{
    previousHandler = qInstallMessageHandler(holdMessage);
    watchdog = std::thread([] {
        std::unique_lock lock(openingMutex);
        if (!openingDone.wait_for(lock, std::chrono::seconds(answerSeconds), [] { return opened; })) {
            const QString display = qEnvironmentVariable("DISPLAY");
            cannotOpen(QStringLiteral("\"%1\" does not answer (waited %2 s)").arg(display).arg(answerSeconds));
        }
    });
}

void DisplayOpening::done()
{
    {
        std::unique_lock lock(openingMutex);
        if (opened)
            return;
        opened = true;
    }
    openingDone.notify_all();
    watchdog.join();
    qInstallMessageHandler(previousHandler);
    for (const auto& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        if (previousHandler)
            previousHandler(m.type, context, m.text);
    }
    held.clear();
}

DisplayOpening::~DisplayOpening() { done(); }

} // namespace sc
