/*
 * Makes two environment checks before the QApplication exists. keepScaleFactorUsable drops or
 * clamps QT_SCALE_FACTOR. DisplayOpening is built just before the QApplication and told done()
 * once it exists. In between, its message handler holds every toolkit message, and a watchdog
 * thread waits for done(). A fatal message, or answerSeconds without done(), prints one reason
 * line and exits with status 1. Otherwise done() stops the watchdog, puts the old handler back and
 * replays what was held.
 */
#include "shell/startup_environment.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sc {

namespace {

constexpr const char* courseProgram = "servo-course";

// The one guard at work; the toolkit's message handler is a free function that reaches it here.
DisplayOpening* watching = nullptr;

QString platformAskedFor()
{
    // -platform NAME on the command line is read by Qt from argv; the environment is the fallback.
    const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Only the environment is read, so a platform chosen with -platform still counts as xcb when
    // whyNot picks a reason.
    return fromEnvironment.isEmpty() ? QStringLiteral("xcb") : fromEnvironment;
}

} // namespace

void keepScaleFactorUsable()
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    const QString text = qEnvironmentVariable("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = text.toDouble(&ok);
    // "abc" fails to parse, "inf" is not finite, "0" and "-2" are not positive; each is unset,
    // which leaves scale 1.
    if (!ok || !std::isfinite(factor) || factor <= 0) {
        std::fprintf(stderr, "%s: ignoring QT_SCALE_FACTOR=\"%s\", which is not a positive number; the scale is 1\n",
                     courseProgram, qPrintable(text));
        qunsetenv("QT_SCALE_FACTOR");
        return;
    }
    // 6 becomes 4 and 0.5 becomes 1, each with a warning; 2.5 is inside the range and is kept
    // silently.
    const double usable = std::clamp(factor, smallestScaleFactor, largestScaleFactor);
    if (usable == factor)
        return;
    const QByteArray shown = QByteArray::number(usable);
    std::fprintf(stderr, "%s: QT_SCALE_FACTOR=\"%s\" is outside %g to %g; the scale is %s\n", courseProgram,
                 qPrintable(text), smallestScaleFactor, largestScaleFactor, shown.constData());
    qputenv("QT_SCALE_FACTOR", shown);
}

DisplayOpening::DisplayOpening(const char* program) : m_program(program)
{
    Q_ASSERT(!watching);
    watching = this;
    m_previousHandler = qInstallMessageHandler(holdMessage);
    m_watchdog = std::thread([this] { watch(); });
}

DisplayOpening::~DisplayOpening()
{
    done();
}

// The main thread is inside the display's connection, which no call can interrupt: a display
// that stays silent ends the process from here.
void DisplayOpening::watch()
{
    std::unique_lock lock(m_mutex);
    // wait_for returns false only when m_opened is still unset after answerSeconds. A done() that
    // arrives in time sets it and notifies, so the thread ends quietly.
    if (!m_openingDone.wait_for(lock, std::chrono::seconds(answerSeconds), [this] { return m_opened; }))
        cannotOpen(QStringLiteral("\"%1\" does not answer (waited %2 s)").arg(qEnvironmentVariable("DISPLAY")).arg(answerSeconds));
}

void DisplayOpening::holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    DisplayOpening* self = watching;
    std::unique_lock lock(self->m_mutex);
    // A fatal message is about to abort inside the toolkit, so the process exits here first with a
    // readable reason.
    if (type == QtFatalMsg)
        self->cannotOpen(self->whyNot(text));
    self->m_held.push_back({type, context.category, text});
}

QString DisplayOpening::whyNot(const QString& fatal) const
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    static const QRegularExpression available(QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
    // The plugin-not-found line comes earlier as a separate held message, while the list of
    // available plugins is in the fatal text itself.
    for (const auto& m : m_held) {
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

void DisplayOpening::cannotOpen(const QString& why) const
{
    std::fprintf(stderr, "%s: cannot open the display: %s\n", m_program, qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1); // no abort, no core dump; nothing of the program exists yet
}

void DisplayOpening::done()
{
    {
        std::unique_lock lock(m_mutex);
        // A second call, such as the destructor after an explicit done(), returns here, so the
        // thread is joined only once.
        if (m_opened)
            return;
        m_opened = true;
    }
    // The watchdog is notified before it is joined, or join would wait out the full answerSeconds.
    m_openingDone.notify_all();
    m_watchdog.join();
    qInstallMessageHandler(m_previousHandler);
    watching = nullptr;
    for (const auto& m : m_held) {
        // Only the category survives holding; file, line and function are not kept, and messages
        // are replayed in the order they came.
        const QMessageLogContext context(nullptr, 0, nullptr, m.category);
        if (m_previousHandler)
            m_previousHandler(m.type, context, m.text);
    }
    m_held.clear();
}

} // namespace sc
