// The ground every picture is drawn on: a canvas of its stored size and the painter settings.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace sc::kit {

// A canvas of the stored size (from the picture's row in the artwork table), filled.
QImage canvas(QSize size, const QColor& fill = Qt::white);

// While one lives on this thread, each canvas holds `scale` device pixels per stored pixel and
// its painter scales by itself: a drawing written in stored pixels comes out at that resolution.
class DrawingScale {
public:
    explicit DrawingScale(qreal scale);
    ~DrawingScale();
    DrawingScale(const DrawingScale&) = delete;
    DrawingScale& operator=(const DrawingScale&) = delete;

private:
    qreal m_before;
};

// Smooth vector drawing: antialiased strokes, fills and text.
void smooth(QPainter& p);

} // namespace sc::kit
