// Pieces shared by the splash-screen pictures: text set as fitted outlines, the invented maker
// emblem and lettering, the product wordmark, and shaded metal shapes.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace sc::splash {

// A canvas of the stored size, filled, with a painter set up for smooth vector drawing.
QImage canvas(int width, int height, const QColor& fill);
void smooth(QPainter& p);

QFont latinFont(bool bold, bool oblique = false, bool condensed = false);
QFont kanaFont(); // WenQuanYi Zen Hei: covers kana and kanji

// The outline of a line of text, scaled (aspect kept) and centred into box.
QPainterPath fittedText(const QString& text, const QFont& font, const QRectF& box);

// The invented maker emblem: a blue disc cut by a white wave, like a rotor seen end on.
void drawMakerEmblem(QPainter& p, QPointF centre, qreal radius, const QColor& blue);
// The emblem followed by the maker's lettering "HONGYAO", fitted into box.
void drawMakerLettering(QPainter& p, const QRectF& box, const QColor& blue);

// The invented product wordmark: "HY-SERVO" in green edged with gold, then the year "98" in gold.
void drawProductWordmark(QPainter& p, const QRectF& box);

// A polished ball lit from the upper left (bronze balls, joint caps).
void drawShadedBall(QPainter& p, QPointF centre, qreal radius, const QColor& base);
// A soft elliptical floor shadow.
void drawFloorShadow(QPainter& p, const QRectF& ellipse, int alpha);

} // namespace sc::splash
