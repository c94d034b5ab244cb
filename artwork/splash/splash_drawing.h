// Pieces shared by the splash-screen pictures: the emblem, the logo lettering and the wordmark,
// all of generic words that name no maker and no product. Canvases, fonts, fitted text and
// shading come from the kit.
#pragma once

#include "artwork/kit/canvas.h"
#include "artwork/kit/fonts.h"
#include "artwork/kit/outline_text.h"
#include "artwork/kit/shading.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace sc::splash {

using kit::canvas;
using kit::drawFloorShadow;
using kit::drawShadedBall;
using kit::fittedText;
using kit::smooth;

// The emblem: a blue disc cut by a white wave, like a rotor seen end on.
void drawEmblem(QPainter& p, QPointF centre, qreal radius, const QColor& blue);
// The emblem followed by the logo lettering "SERVO", fitted into box.
void drawLogoLettering(QPainter& p, const QRectF& box, const QColor& blue);

// The wordmark: "AC SERVO" in green edged with gold, then the year "98" in gold.
void drawWordmark(QPainter& p, const QRectF& box);

} // namespace sc::splash
