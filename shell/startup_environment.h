// Odd environments end in one clear line instead of an invisible window, a hang or the toolkit's
// abort with a core dump.
#pragma once

namespace sc {

// A QT_SCALE_FACTOR that is not a positive number would leave the course without a visible
// window: it is dropped with one warning line, and the course starts at scale 1.
void ignoreUnusableScaleFactor();

// Watches the construction of the QApplication. When no display can be opened (none set, nobody
// answers there, no such platform plugin) the program prints "cannot open the display …" and
// exits with status 1; messages of the toolkit during a successful start are passed on as usual.
class DisplayOpening {
public:
    static constexpr int answerSeconds = 8; // a display that accepts but stays silent this long
    DisplayOpening();
    ~DisplayOpening();
    void done(); // the QApplication exists
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;
};

} // namespace sc
