#include "shell/app_icon.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace sc {

void paintCourseEmblem(QPainter& p, double size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF face(0.5, 0.5, size - 1.0, size - 1.0);
    QRadialGradient metal(face.center() - QPointF(size / 6.0, size / 6.0), size * 0.75);
    metal.setColorAt(0, QColor(0x6f, 0x9c, 0xf0));
    metal.setColorAt(1, QColor(0x12, 0x2e, 0x8a));
    p.setPen(QPen(QColor(0x0a, 0x1a, 0x50), size / 16.0));
    p.setBrush(metal);
    p.drawEllipse(face);
    // Four bolt holes and the shaft.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xcc, 0x00));
    const double r = size * 0.06, d = size * 0.3;
    for (const QPointF off : {QPointF(-d, -d), QPointF(d, -d), QPointF(-d, d), QPointF(d, d)})
        p.drawEllipse(face.center() + off * 0.75, r, r);
    p.setBrush(Qt::white);
    p.drawEllipse(face.center(), size * 0.14, size * 0.14);
}

namespace {

QPixmap emblem(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paintCourseEmblem(p, size);
    return pixmap;
}

class IconAfterPaint : public QObject {
public:
    explicit IconAfterPaint(QWidget* first) : QObject(first) { first->installEventFilter(this); }
    // Gone with its window, painted or not (a key pressed before the first paint): the windows
    // that follow get the icon all the same.
    ~IconAfterPaint() override { setIconSoon(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            setIconSoon();
        }
        return false;
    }

private:
    void setIconSoon()
    {
        if (std::exchange(m_done, true))
            return;
        // Once this paint has been flushed to the screen; the application outlives the window.
        QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(courseIcon()); });
    }
    bool m_done = false;
};

} // namespace

void setCourseIconAfterFirstPaint(QWidget* first)
{
    if (first)
        new IconAfterPaint(first);
    else
        QApplication::setWindowIcon(courseIcon());
}

QIcon courseIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) // window icons and the desktop's launcher
        icon.addPixmap(emblem(size));
    return icon;
}

} // namespace sc
