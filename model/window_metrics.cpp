/*
 * Reads the dpi that twips convert at from the primary screen, unzoomed; 96 when there is no
 * screen.
 */
#include "model/window_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace sc {

WindowMetrics WindowMetrics::forScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return WindowMetrics(screen ? int(screen->logicalDotsPerInchX()) : 96);
}

} // namespace sc
