// Pictures drawn afresh at the resolution they are shown at, where that is more than their stored
// pixels (a zoomed page, a high-density screen): enlarging the stored bitmap would blur them.
// The course supplies the drawings. Each size is drawn once, off the user-interface thread so
// that zooming never waits for it, and kept while the memory budget allows.
#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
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

    // The picture at that size if it has been drawn; otherwise starts drawing it (once, however
    // often asked) and returns a null image; `ready` runs on this thread when it is there, unless
    // `receiver` is gone by then.
    QImage find(const std::string& resource, QSize pixels, QObject* receiver, std::function<void()> ready);

    // Waits until every drawing asked for is done and delivered (renders and tests).
    void waitForDrawing();

    // Larger sizes are not drawn: the enlarged bitmap stands in (a 400 % page on a 2x screen
    // would otherwise ask for 100 MB pictures).
    static constexpr qint64 largestPixels = 24'000'000;

private:
    struct Waiter {
        QPointer<QObject> receiver;
        std::function<void()> ready;
    };
    void deliver(const QString& key, const std::string& resource, const QImage& picture);

    PictureDrawing m_drawing;
    QCache<QString, QImage> m_drawn; // cost: kilobytes
    std::map<QString, std::vector<Waiter>> m_pending;
    std::set<std::string> m_undrawable; // no drawing of it: asked once
    QThreadPool m_workers;
};

} // namespace sc
