/*
 * Formats the zoom as a rounded percentage, prefixed when the page fits its window. Shows it in
 * one reused label at the top right of the page area. A single-shot timer hides the label
 * zoomIndicatorMs after the last show, and screen readers are told each time.
 */
#include "shell/zoom_indicator.h"

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cmath>

namespace sc {

QString zoomIndicatorText(const PageZoom& zoom, double shownFactor)
{
    // A factor of 1.255 gives lround(125.5) = 126, shown as "126 %".
    const QString percent = QStringLiteral("%1 %").arg(std::lround(shownFactor * 100));
    return zoom.fit ? QStringLiteral("适合窗口 / Fit  ") + percent : percent;
}

void showZoomIndicator(QMainWindow* main, const QString& text)
{
    if (!main)
        return;
    // Found by name, so repeated calls reuse one label and one timer.
    auto* label = main->findChild<QLabel*>(QStringLiteral("zoomIndicator"), Qt::FindDirectChildrenOnly);
    if (!label) {
        label = new QLabel(main);
        label->setObjectName(QStringLiteral("zoomIndicator"));
        // Mouse clicks pass through to the page underneath.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setMargin(6);
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        auto* timer = new QTimer(label);
        timer->setObjectName(QStringLiteral("zoomIndicatorTimer"));
        timer->setSingleShot(true);
        timer->setInterval(zoomIndicatorMs);
        QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    }
    label->setText(text);
    label->setAccessibleName(text);
    label->adjustSize();
    // The top-right corner of the page area, clear of the menu bar.
    const QWidget* area = main->centralWidget();
    const QRect room = area ? area->geometry() : main->rect();
    // With a room right edge of 1199 and a 120-wide label, x is 1067.
    label->move(room.right() - label->width() - 12, room.top() + 12);
    label->show();
    label->raise();
    QAccessibleEvent shown(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    // Restarting resets the countdown, so quick zoom steps keep the label shown.
    label->findChild<QTimer*>(QStringLiteral("zoomIndicatorTimer"))->start();
}

} // namespace sc
