// Pictures drawn afresh at the resolution they are shown at, where that is more than their stored
// pixels (a zoomed page, a high-density screen): enlarging the stored bitmap would blur them.
// The course supplies the drawings. Each size is drawn once, off the user-interface thread so
// that zooming never waits for it, and kept as one pixel buffer that every control showing it
// shares.
#pragma once

#include "model/picture_shelf.h"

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

    // Whether a drawing of the picture at that size is there or will be made: false for a picture
    // without one and for sizes beyond the largest.
    bool draws(const std::string& resource, QSize pixels) const;

    // The picture at that size if it has been drawn, held for `receiver` (device pixels: its
    // ratio is 1, the caller draws it into the rectangle it covers); otherwise starts drawing it
    // (once, however often asked) and returns a null picture; `ready` runs on this thread when it
    // is there (or when it turned out to have no drawing), unless `receiver` is gone by then.
    HeldPicture find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready);

    // As find, for a picture made by `job` instead of a drawing (the stored picture scaled to
    // another size), kept on `shelf` under `key`: made on the worker, so that a zoom step paints
    // at once from what is on screen. A job that comes back null is not run again for that key.
    HeldPicture make(PictureShelf& shelf, const QString& key, std::function<QImage()> job, QObject* receiver,
                     std::function<void()> ready);
    bool makes(const QString& key) const { return !m_failed.contains(key); }

    // The receiver asks for nothing any more: what was drawn for it and not picked up is let go.
    void forget(const QObject* receiver);

    // Waits until every drawing asked for is done and delivered (renders and tests).
    void waitForDrawing();

    // Bytes kept: in all, and of the sizes no control shows (held for a step back in zoom or a
    // page opened again).
    qint64 keptBytes() const { return m_kept.keptBytes(); }
    qint64 unshownBytes() const { return m_kept.unheldBytes(); }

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
    // Each control's latest size asked for and not yet picked up: held for it once drawn.
    struct Asked {
        QPointer<QObject> receiver;
        QString key;
        HeldPicture drawn;
    };
    HeldPicture request(PictureShelf& shelf, const QString& key, std::function<QImage()> job, QObject* receiver,
                        std::function<void()> ready, std::function<void()> failed);
    void deliver(PictureShelf& shelf, const QString& key, QImage picture, const std::function<void()>& failed);

    PictureDrawing m_drawing;
    PictureShelf m_kept{unshownBudgetBytes};
    std::map<const QObject*, Asked> m_asked;
    std::map<QString, std::vector<Waiter>> m_pending;
    std::set<std::string> m_undrawable; // no drawing of it: asked once
    std::set<QString> m_failed;         // made pictures that came back null
    QThreadPool m_workers;
};

} // namespace sc
