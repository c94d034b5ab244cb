// Pieces shared by the splash-screen pictures: the invented maker emblem and lettering and the
// product wordmark. Canvases, fonts, fitted text and shading come from the kit.
#pragma once

#include "../kit/canvas.h"
#include "../kit/fonts.h"
#include "../kit/outline_text.h"
#include "../kit/shading.h"

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace sc::splash {

using kit::canvas;
using kit::drawFloorShadow;
using kit::drawShadedBall;
using kit::fittedText;
using kit::smooth;

// The invented maker emblem: a blue disc cut by a white wave, like a rotor seen end on.
void drawMakerEmblem(QPainter& p, QPointF centre, qreal radius, const QColor& blue);
// The emblem followed by the maker's lettering "HONGYAO", fitted into box.
void drawMakerLettering(QPainter& p, const QRectF& box, const QColor& blue);

// The invented product wordmark: "HY-SERVO" in green edged with gold, then the year "98" in gold.
void drawProductWordmark(QPainter& p, const QRectF& box);

} // namespace sc::splash
