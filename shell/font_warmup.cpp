#include "shell/font_warmup.h"

#include "shell/menu_font.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace sc {

namespace {

// Only what the main window needs at once: the pages' faces would be held from the title
// screen on, whether the learner opens a page or not.
void warmUp()
{
    QFontMetrics(menuFont()).horizontalAdvance(QStringLiteral("泓曜伺服讲座 概述 接线 参数讲解"));
    QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("泓曜伺服讲座  Ver1.0"));
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* shown) : QObject(shown) { shown->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen, and only if the learner has not clicked yet.
            QTimer::singleShot(50, watched, warmUp);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void warmUpFontsAfterFirstPaint(QWidget* shown)
{
    new FirstPaint(shown);
}

} // namespace sc
