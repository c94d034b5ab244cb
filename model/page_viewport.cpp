#include "model/page_viewport.h"

#include "model/appearance.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace sc {

namespace {

ZoomWheel& zoomWheel()
{
    static ZoomWheel wheel;
    return wheel;
}

} // namespace

void setZoomWheel(ZoomWheel wheel)
{
    zoomWheel() = std::move(wheel);
}

// The wheel wherever it turns: one filter for the application, not one per page. Controls keep
// their mouse events from the page (a click on a control is no click on the page), and Qt stops
// the wheel with them, so only a filter sees the wheel over a control; Ctrl with the wheel is the
// zoom's anywhere it wants it, over a control too.
class PageWheel : public QObject {
public:
    static void install()
    {
        static QPointer<PageWheel> one;
        if (!one && qApp)
            one = new PageWheel(qApp);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel)
            return false;
        auto* over = qobject_cast<QWidget*>(receiver);
        if (!over)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(e);
        if (zoomWheel() && zoomWheel()(over, *wheel))
            return true;
        if (wheel->modifiers() & Qt::ControlModifier)
            return false;
        // The page's own background passes the wheel on to its frame by itself.
        for (QWidget* w = over->parentWidget(); w; w = w->parentWidget())
            if (auto* viewport = dynamic_cast<PageViewport*>(w)) {
                if (!viewport->widget() || over == viewport->widget() || !viewport->widget()->isAncestorOf(over))
                    return false;
                viewport->wheelEvent(wheel);
                return true;
            }
        return false;
    }

private:
    explicit PageWheel(QObject* app) : QObject(app) { app->installEventFilter(this); }
};

PageViewport::PageViewport(QSize reach, QSize whole, int dpi, double factor, std::function<void(double)> relayout)
    : m_reach(reach), m_whole(whole), m_dpi(dpi), m_relayout(std::move(relayout)), m_zoom(PageZoom::fixed(factor)), m_factor(factor)
{
    // At the stored size a page that fits looks exactly as without this frame.
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    // Focus that moves by arrows within an option group does not pass focusNextPrevChild, which
    // is where the scroll area brings a tabbed-to control into view; this covers every move.
    // Only moves within the page: the first focus of a page that opens must not scroll it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* was, QWidget* now) {
        if (was && now && widget() && widget()->isAncestorOf(was) && widget()->isAncestorOf(now))
            ensureWidgetVisible(now, 8, 8);
    });
    PageWheel::install();
}

QSize PageViewport::pixels(QSize twips, double factor) const
{
    return {twipsToPx(twips.width(), m_dpi, factor), twipsToPx(twips.height(), m_dpi, factor)};
}

double PageViewport::fittedFactor() const
{
    const QSize room = maximumViewportSize();
    const QSize stored = pixels(m_whole, 1.0);
    if (room.isEmpty() || stored.isEmpty())
        return 1.0;
    double f = std::min(double(room.width()) / stored.width(), double(room.height()) / stored.height());
    // Rounding of the edges must not bring the scroll bars back.
    for (int i = 0; i < 8; ++i) {
        const QSize s = pixels(m_whole, f);
        if (s.width() <= room.width() && s.height() <= room.height())
            break;
        f *= 0.995;
    }
    return f;
}

void PageViewport::setZoom(const PageZoom& zoom)
{
    m_zoom = zoom;
    apply();
}

void PageViewport::apply()
{
    const double f = m_zoom.fit ? fittedFactor() : m_zoom.factor;
    if (f != m_factor) {
        // Keep what the learner was looking at: the same point of the content stays at the
        // top-left corner of the visible area.
        const double ratio = f / m_factor;
        const QPoint was(horizontalScrollBar()->value(), verticalScrollBar()->value());
        m_factor = f;
        if (m_relayout)
            m_relayout(f);
        if (widget())
            widget()->setMinimumSize(reachAt(f));
        horizontalScrollBar()->setValue(int(was.x() * ratio));
        verticalScrollBar()->setValue(int(was.y() * ratio));
    } else if (widget()) {
        widget()->setMinimumSize(reachAt(f));
    }
}

void PageViewport::showOrigin()
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void PageViewport::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (m_zoom.fit)
        apply();
}

void PageViewport::keyPressEvent(QKeyEvent* e)
{
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    auto* h = horizontalScrollBar();
    auto* v = verticalScrollBar();
    if (mods == Qt::ShiftModifier && e->key() == Qt::Key_PageUp)
        h->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (mods == Qt::ShiftModifier && e->key() == Qt::Key_PageDown)
        h->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (mods == Qt::ControlModifier && e->key() == Qt::Key_Home) {
        h->setValue(h->minimum());
        v->setValue(v->minimum());
    } else if (mods == Qt::ControlModifier && e->key() == Qt::Key_End) {
        h->setValue(h->maximum());
        v->setValue(v->maximum());
    } else if (mods == Qt::NoModifier && (e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown))
        v->triggerAction(e->key() == Qt::Key_PageUp ? QAbstractSlider::SliderPageStepSub : QAbstractSlider::SliderPageStepAdd);
    else
        e->ignore(); // arrows and the rest belong to the controls and the main window
}

} // namespace sc
