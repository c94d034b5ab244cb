// A caption's drawn text kept as pixels. Glyphs larger than the toolkit's glyph cache (labels of
// 26 to 42 points from 200 %) are filled outlines on every paint; kept, painting them again is a
// copy. A zoom step paints at once: until the text is drawn at the new size, on the pictures'
// worker, the pixels on screen stand in, scaled.
#pragma once

#include "model/picture_shelf.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QPainter;

namespace sc {

class SharpPictures;

// All that decides a caption's pixels besides its area and the screen's scale: equal looks of
// equal areas share one buffer.
struct CaptionLook {
    QString text;
    QString font; // QFont::key() of the font as shown, at the zoom
    double zoom = 1.0;
    QColor back, fore;
    friend bool operator==(const CaptionLook&, const CaptionLook&) = default;
};

// Draws the caption with its origin at the painter's origin, the pen set to its colour. Run on the
// user-interface thread or, for the drawing that follows a zoom step, on a worker: there it must
// use nothing but what it holds.
using CaptionDrawing = std::function<void(QPainter&)>;

class CaptionPixels {
public:
    CaptionPixels(QWidget* control, SharpPictures* sharp) : m_control(control), m_sharp(sharp) {}
    ~CaptionPixels() { reset(); }
    CaptionPixels(const CaptionPixels&) = delete;
    CaptionPixels& operator=(const CaptionPixels&) = delete;

    // Paints the caption over `area` of the control (where its text may have ink), the control
    // already filled with the look's background and the painter clipped to it. `now` draws at
    // once; `later` on the worker, taken where pixels of the same text are held to stand in.
    void paint(QPainter& painter, QRect area, const CaptionLook& look, const CaptionDrawing& now, CaptionDrawing later);
    void reset(); // lets go of the pixels, and of a drawing asked for

private:
    struct Placed {
        QString key;
        QPointF at;   // top-left corner, in the control's pixels
        QSize control; // the control's size then
    };
    void drawHeld(QPainter& painter, QRectF target) const;

    QPointer<QWidget> m_control;
    QPointer<SharpPictures> m_sharp;
    HeldPicture m_held;
    CaptionLook m_heldLook;
    Placed m_placed;
};

// Whether captions are kept as pixels (on by default); off, each paint draws the text straight,
// which is what the kept pixels must equal.
void setCaptionPixelsKept(bool kept);

// Bytes of caption pixels kept now; what no control holds is let go at once.
qint64 captionPixelsBytes();

// Larger areas (64 MB of pixels) are drawn straight each time.
constexpr qint64 largestCaptionPixels = 16'000'000;

} // namespace sc
