// Pictures drawn afresh at the resolution they are shown at, where that is more than their stored
// pixels (a zoomed page, a high-density screen): enlarging the stored bitmap would blur them.
// The course supplies the drawings. Each size is drawn once, off the user-interface thread so
// that zooming never waits for it, and kept as one pixel buffer that every control showing it
// shares.
#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QThreadPool>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sc {

// Draws the picture stored at `resource` at exactly `pixels`, or returns a null image for a
// picture it has no drawing of. Called on worker threads.
using PictureDrawing = std::function<QImage(const std::string& resource, QSize pixels)>;

class SharpPictures : public QObject {
public:
    explicit SharpPictures(PictureDrawing drawing, QObject* parent = nullptr);
    ~SharpPictures() override;

    // The picture at that size if it has been drawn, sharing the kept pixels (device pixels: its
    // ratio is 1, the caller draws it into the rectangle it covers); otherwise starts drawing it
    // (once, however often asked) and returns a null pixmap; `ready` runs on this thread when it
    // is there, unless `receiver` is gone by then.
    QPixmap find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready);

    // A control calls it after letting go of a picture it had from find: what no control shows
    // any more is dropped beyond the budget, least recently shown first.
    void releaseUnshown();

    // Waits until every drawing asked for is done and delivered (renders and tests).
    void waitForDrawing();

    // Bytes kept: in all, and of the sizes no control shows (held for a step back in zoom or a
    // page opened again).
    qint64 keptBytes() const;
    qint64 unshownBytes() const;

    // Sizes a control shows cost nothing to keep: the control holds the same pixels. Of the
    // others about one page at the largest zoom is kept, so that stepping back a level or
    // reopening a page is sharp at once, while stepping through every level stays bounded.
    static constexpr qint64 unshownBudgetBytes = 32 * 1024 * 1024;

    // Larger sizes are not drawn: the enlarged bitmap stands in (a 400 % page on a 2x screen
    // would otherwise ask for 100 MB pictures).
    static constexpr qint64 largestPixels = 24'000'000;

private:
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void()> ready;
    };
    struct Kept {
        QPixmap picture;
        quint64 lastShown = 0;
    };
    struct Asked {
        QPointer<QObject> receiver;
        QString key;
    };
    void deliver(const QString& key, const std::string& resource, QImage picture);
    std::set<QString> shownKeys() const;

    PictureDrawing m_drawing;
    std::map<QString, Kept> m_kept;
    quint64 m_clock = 0; // orders the kept sizes by when they were last asked for
    // Each control's latest size asked for and not yet picked up: kept once drawn, though no
    // control holds it yet.
    std::map<const QObject*, Asked> m_asked;
    std::map<QString, std::vector<Waiter>> m_pending;
    std::set<std::string> m_undrawable; // no drawing of it: asked once
    QThreadPool m_workers;
};

} // namespace sc
