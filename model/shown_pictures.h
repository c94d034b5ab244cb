// The embedded pictures as they are shown: decoded once per size and shared by every control
// that shows the same picture at the same size, held by each explicitly; of those no control
// shows any more, the most recently shown are kept within a budget, so that a page opened again
// (a learner flipping between two pages) decodes nothing.
#pragma once

#include "model/picture_shelf.h"
#include "model/sharp_pictures.h"

#include <QImage>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QSize>

#include <string>

class QPainter;

namespace sc {

// The stored picture decoded straight to `size` (its own size when `size` is empty), held for the
// caller. `decoded`: the picture already decoded, if the caller has it.
HeldPicture shownPicture(const std::string& resource, QSize size = {}, QImage decoded = {});

// The pictures of the pages a learner flips between (a full-window picture takes 2 to 3 MB): what
// reopening a page saves decoding and scaling. Kept only while the pages are in use: the release
// of closed pages' memory lets go of them all (letGoOfRecentlyShown).
constexpr qint64 recentlyShownBudgetBytes = 16 * 1024 * 1024;
qint64 recentlyShownBytes(); // of the stored pictures no control shows now
// Drops the pictures no control shows now; those shown stay.
void letGoOfRecentlyShown();

// Device pixels per pixel of what the painter paints on: the window's backing store, or an image
// the window is rendered into at a scale (which counts like a screen at that scale; the painter's
// own device is the widget, which knows only its screen).
qreal devicePixelRatioOf(const QPainter& painter);

// What one control shows of a picture: its pixels for the device pixels it covers, held while
// shown. Where a sharper drawing of a new size is coming, or the stored picture is being scaled
// to it, what is on screen now stands in, scaled as it is drawn (no smooth scaling on the
// user-interface thread), until the new pixels are there.
class ShownPicture {
public:
    ShownPicture(QObject* control, SharpPictures* sharp) : m_control(control), m_sharp(sharp) {}
    ~ShownPicture() { reset(); }
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture&) = delete;

    // Brings the pixels up to `device` pixels (the picture's own size when empty) of the stored
    // picture at `resource`, or of `own` where the control was given a picture at run time.
    // `sharper`: more device pixels than stored, so drawn afresh where a drawing exists; the
    // control is updated when it is there. `decoded`: the stored picture, already decoded.
    void show(QSize device, const std::string& resource, const QImage* own, bool sharper, QImage decoded = {});
    // Draws into the rectangle of `device` pixels at the painter's origin: one pixel for one,
    // or a stand-in scaled on the way.
    void draw(QPainter& painter, QPoint at = {}) const;
    const QPixmap& pixels() const { return m_held.pixels(); }
    bool isNull() const { return m_held.isNull(); }
    void reset(); // lets go, also of a drawing asked for

private:
    void hold(HeldPicture picture, QSize device);
    void standIn(QSize device); // what is held stands for `device` pixels until they come

    QPointer<QObject> m_control;
    QPointer<SharpPictures> m_sharp;
    HeldPicture m_held;
    QSize m_device;         // what it stands for: the held pixels' size unless standing in
    bool m_standIn = false; // for a drawing still to come
};

} // namespace sc
