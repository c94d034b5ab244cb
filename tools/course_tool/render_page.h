// Offscreen renders of the course: the main window at a screen size with one page open
// after some clicks, or every window and interactive state with a contact sheet.
#pragma once

#include "model/page_zoom.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace sc {

struct RenderRequest {
    QString page;        // a page, "MDIForm1" or "show1"
    QSize size{800, 600}; // the screen, in device pixels
    QStringList clicks;  // "Option1(10)", "Check1(0)", "Command1"
    PageZoom zoom;       // of the pages
    qreal scale = 1.0;   // device pixels per pixel (a screen at 150 %: 1.5)
};

// Renders are refused beyond this many pixels a side (a 4K screen fits; memory stays bounded).
constexpr int largestRenderSide = 4096;
bool isRenderSize(QSize size);

// Page zooms and screen scales a render takes: beyond them a page is a blur of a few pixels or a
// picture too large to hold.
constexpr int smallestRenderZoom = 25;  // percent
constexpr int largestRenderZoom = 800;  // percent
constexpr qreal smallestRenderScale = 0.5;
constexpr qreal largestRenderScale = 4.0;
// "fit" or a whole percent within the bounds above; false for anything else.
bool parseZoom(const QString& text, PageZoom* zoom);

// Returns a null image (and a message in *error) when the page or a control does not exist,
// the size is out of bounds or the window cannot take it.
QImage renderPage(const RenderRequest& request, QString* error);

// The states render --all shows of each window: initial, and for interactive pages each option
// alone, and every combination of the check boxes.
QList<RenderRequest> representativeStates(QSize size);

// The file name of a state in render --all: "FrmIF开关量输入+Option1_3_.png".
QString stateFileName(const RenderRequest& state);

// Every state at the size, zoom and scale of `look`.
bool renderAll(const QString& dir, const RenderRequest& look, QString* error);

} // namespace sc
