// One widget class per control kind. Every control is a child widget of its container, so Qt's
// sibling stacking gives the stored front-to-back order and clipping to the container for free.
// The builder stops mouse events at every control, so a click reaches the window's surface
// (Form_Click) only where no control covers it.
#pragma once

#include "model/caption_pixels.h"
#include "model/control_kinds.h"
#include "model/sharp_pictures.h"
#include "model/shown_pictures.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QTextLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace sc {

// Opaque rectangle with the caption laid out from its top-left corner.
class LabelWidget : public QWidget {
public:
    // dpi: the logical dpi its page is built at, which with the stored size decides its lines.
    // `sharp`: the worker that draws the text anew after a zoom step (none: drawn at once).
    LabelWidget(const Control& c, int dpi, QWidget* parent, SharpPictures* sharp = nullptr);
    QStringList lines(); // the caption's lines as set now

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;

private:
    const Control& m_control;
    QString m_caption;
    QStringList m_lines; // those of the stored size, at every zoom
    std::unique_ptr<QTextLayout> m_layout;
    CaptionPixels m_pixels;
};

// A picture, stretched to the rectangle by separate factors; the scaled copy is cached. Shown
// with more device pixels than at the stored size, it is drawn afresh at that size where a
// drawing of it exists (the enlarged bitmap stands in until that is ready).
class ImageWidget : public QWidget {
public:
    // `decoded`: the stored picture, if the builder had to decode it already.
    ImageWidget(const Control& c, EventSink sink, QWidget* parent, SharpPictures* sharp = nullptr, QImage decoded = {});
    ~ImageWidget() override;
    // The whole picture: one set at run time, or the stored one, decoded when first asked for
    // (the splash screen's hidden frames are decoded only when the animation reaches them).
    QImage picture() const;
    QSize pictureSize() const;
    void setPicture(const QImage& picture); // its words (if any) with it
    // What it paints, in device pixels at its size (the stored picture's own when not stretched).
    const QPixmap& shownPixels() const { return m_shown.pixels(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void describePicture();

    const Control& m_control;
    EventSink m_sink;
    mutable std::optional<QImage> m_picture; // unset: the stored picture, not decoded yet
    ShownPicture m_shown;
    QImage m_decoded; // the stored picture decoded by the builder, until first shown
    bool m_pressed = false;
};

// A horizontal or vertical rule, both ends included, BorderWidth pixels wide (times the zoom).
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// The graphical command button: face colour, raised edge, picture centred at its own size
// (times the zoom, drawn afresh where it is shown larger).
class GraphicalButtonWidget : public QAbstractButton {
public:
    // `decoded`: the stored picture, if the builder had to decode it already.
    GraphicalButtonWidget(const Control& c, QWidget* parent, SharpPictures* sharp = nullptr, QImage decoded = {});

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Control& m_control;
    QSize m_stored; // the picture's own size
    ShownPicture m_shown;
    QImage m_decoded; // the stored picture decoded by the builder, until first shown
};

// Check box or option button: glyph at the left, caption wrapped like a label's text and
// centred as a block; a click anywhere on the control acts.
class ToggleWidget : public QAbstractButton {
public:
    ToggleWidget(const Control& c, int dpi, QWidget* parent);
    bool isOption() const; // an option button, one of a group; else a check box
    QRect captionRect() const;
    QStringList shownLines(); // the caption's lines as set now

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent*) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QRect glyphRect() const;
    QRect glyphRect(double zoom, int height) const;
    QRect captionRect(double zoom, QSize size) const;
    const QStringList& lines(); // those of the stored size, at every zoom
    QPointF captionOrigin() const; // needs m_layout
    const Control& m_control;
    int m_dpi;
    std::optional<QStringList> m_lines;
    std::unique_ptr<QTextLayout> m_layout;
};

// Group frame: etched border through the middle of the caption line, caption interrupting it.
class FrameWidget : public QWidget {
public:
    FrameWidget(const Control& c, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    const Control& m_control;
};

// The picture container: button face wherever no child covers it.
class PictureBoxWidget : public QWidget {
public:
    PictureBoxWidget(const Control& c, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

// A timer: never shown; raises Timer every Interval while its window is loaded.
class TimerControl : public QWidget {
public:
    TimerControl(std::unique_ptr<Ticker> ticker, QWidget* parent);
    ~TimerControl() override;
    void stop(); // no tick after Unload, though the widget itself goes later

private:
    std::unique_ptr<Ticker> m_ticker;
};

} // namespace sc
