// The ground every picture is drawn on: a canvas of its stored size and the painter settings.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace sc::kit {

// A canvas of the stored size (from the picture's row in the artwork table), filled.
QImage canvas(QSize size, const QColor& fill = Qt::white);

// Smooth vector drawing: antialiased strokes, fills and text.
void smooth(QPainter& p);

} // namespace sc::kit
