// Odd environments end in one clear line instead of an invisible window, a hang or the toolkit's
// abort with a core dump.
#pragma once

#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace sc {

// The scale factors the course shows at: below the smallest its pictures and captions no longer
// fit their places, beyond the largest no window fits a screen.
constexpr double smallestScaleFactor = 1.0;
constexpr double largestScaleFactor = 4.0;

// A QT_SCALE_FACTOR that is not a number the course can show at would leave it without a usable
// window: one that is not a positive number is dropped (scale 1), one outside the range above is
// brought to its nearer end; either with one warning line.
void keepScaleFactorUsable();

// Watches the construction of the QApplication. When no display can be opened (none set, nobody
// answers there, no such platform plugin) the program prints "<program>: cannot open the display
// …" and exits with status 1; messages of the toolkit during a successful start are passed on as
// usual. One at a time: the toolkit's message handler it installs is a free function.
class DisplayOpening {
public:
    static constexpr int answerSeconds = 8; // a display that accepts but stays silent this long
    explicit DisplayOpening(const char* program);
    ~DisplayOpening();
    void done(); // the QApplication exists
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

private:
    struct HeldMessage {
        QtMsgType type;
        const char* category; // static strings of the logging categories
        QString text;
    };
    static void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text);
    QString whyNot(const QString& fatal) const;
    [[noreturn]] void cannotOpen(const QString& why) const;
    void watch();

    const char* m_program;
    std::mutex m_mutex; // m_opened and m_held: the watchdog and the toolkit's threads meet here
    std::condition_variable m_openingDone;
    bool m_opened = false;
    std::vector<HeldMessage> m_held; // what the toolkit said meanwhile, replayed once it is up
    QtMessageHandler m_previousHandler = nullptr;
    std::thread m_watchdog;
};

} // namespace sc
