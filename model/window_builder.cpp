#include "model/window_builder.h"

#include "model/accessibility.h"
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/event_guard.h"
#include "model/page_viewport.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace sc {
namespace {

// The window's own surface: its BackColor, and Form_Click / Form_DblClick where no control covers it.
class ClientArea : public QWidget {
public:
    ClientArea(WindowHost& host, const WindowDescription& d, QWidget* parent)
        : QWidget(parent), m_host(host), m_name(d.name), m_back(d.effectiveBackColor())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        markControlSurface(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), resolveColour(m_back, palette()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_host.deliver(m_name, "Form_Click");
    }
    void resizeEvent(QResizeEvent*) override
    {
        if (resized)
            resized();
    }

public:
    std::function<void()> resized;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_host.deliver(m_name, "Form_DblClick");
    }
    void closeEvent(QCloseEvent* e) override // top-level forms: the close box means Unload
    {
        e->ignore();
        guarded(m_name + ": closing", [&] { m_host.unload(m_name); });
    }

private:
    WindowHost& m_host;
    std::string m_name;
    Colour m_back;
};

class PageFrame : public QMdiSubWindow {
public:
    PageFrame(WindowHost& host, std::string name) : m_host(host), m_name(std::move(name)) {}

protected:
    // Tab and Shift+Tab go round the page's controls. The frame itself takes the focus too (a
    // click on its title bar), and Qt's round would stop on it, announcing the frame after the
    // control it hands the focus on to.
    bool focusNextPrevChild(bool next) override
    {
        // Hidden for a moment while it is maximized: the focus stays with its control rather
        // than visiting the next one and coming back.
        if (!isVisible())
            return true;
        QWidget* from = focusWidget();
        if (!from)
            return QMdiSubWindow::focusNextPrevChild(next);
        for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
            if (w != this && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        return true; // the only control keeps the focus
    }

    void closeEvent(QCloseEvent* e) override // close box, window menu, Ctrl+F4: all mean Unload
    {
        e->ignore();
        guarded(m_name + ": closing", [&] { m_host.unload(m_name); });
    }

private:
    WindowHost& m_host;
    std::string m_name;
};

class MainFrame : public QMainWindow {
public:
    MainFrame(WindowHost& host, std::string name) : m_host(host), m_name(std::move(name)) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        guarded(m_name + ": closing", [&] { m_host.unload(m_name); });
    }

private:
    WindowHost& m_host;
    std::string m_name;
};

// The menu tree of an MDIForm: each item's Click is raised by the item's name.
void addMenuItems(WindowHost& host, const std::string& window, LiveWindowImpl& live, QWidget* into, const std::vector<MenuItem>& items)
{
    for (const auto& item : items) {
        const QString text = QString::fromStdString(item.caption);
        QAction* action = nullptr;
        if (item.submenu) {
            auto* menu = new QMenu(text, into);
            addMenuItems(host, window, live, menu, item.children);
            action = menu->menuAction();
        } else {
            action = new QAction(text, into);
            QObject::connect(action, &QAction::triggered, into,
                             [&host, window, handler = item.name + "_Click"] { host.deliver(window, handler); });
        }
        action->setObjectName(QString::fromStdString(item.name));
        action->setEnabled(item.enabled);
        into->addAction(action);
        live.addMenuItem(item.name, action);
    }
}

// The main window: its menu bar and the page area where the pages open.
void buildMainFrame(WindowHost& host, const WindowDescription& d, LiveWindowImpl& live)
{
    auto* main = new MainFrame(host, d.name);
    main->setWindowTitle(QString::fromStdString(d.caption));
    auto* area = new QMdiArea(main);
    area->setObjectName(QStringLiteral("MDIClient"));
    area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    area->setBackground(resolveColour(d.effectiveBackColor(), area->palette()));
    main->setCentralWidget(area);
    main->resize(live.metrics().size(d.clientWidth, d.clientHeight));
    addMenuItems(host, d.name, live, main->menuBar(), d.menu);
    live.setWidgets(main, area);
}

// How far a page's controls reach from the client area's origin, in twips. (What lies left of
// or above the origin stays cut off, as at the stored size.)
QSize controlsReach(const std::vector<Control>& controls)
{
    QSize reach(0, 0);
    for (const auto& c : controls)
        reach = reach.expandedTo(reachOf(c));
    return reach;
}

// A page: a sub-window of the main window's page area, hidden until Show. The client area sits
// in a scrolling frame, which also fits the page when the zoom says so.
QWidget* buildPageFrame(WindowHost& host, const WindowDescription& d, LiveWindowImpl& live)
{
    auto* area = host.pageArea();
    Q_ASSERT(area);
    auto* sub = new PageFrame(host, d.name);
    const QSize reach = controlsReach(d.controls);
    auto* viewport = new PageViewport(reach, reach.expandedTo(QSize(d.clientWidth, d.clientHeight)), live.metrics().dpi(),
                                      live.metrics().zoom(), [window = &live](double f) { window->relayout(f); });
    auto* client = new ClientArea(host, d, nullptr);
    setZoomOf(client, live.metrics().zoom());
    viewport->setWidget(client);
    sub->setWidget(viewport);
    sub->setWindowTitle(QString::fromStdString(d.caption));
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    area->addSubWindow(sub);
    // The restored page's size is its stored client size, whatever the zoom.
    const QSize clientSize = WindowMetrics(live.metrics().dpi()).size(d.clientWidth, d.clientHeight);
    sub->resize(clientSize + (sub->size() - viewport->size()));
    viewport->resize(clientSize);
    client->setMinimumSize(viewport->reachAt(live.metrics().zoom()));
    sub->hide();
    live.setWidgets(sub, client, viewport);
    return client;
}

// Any other form: a top-level window, frameless when it has neither caption nor control box.
QWidget* buildTopLevel(WindowHost& host, const WindowDescription& d, LiveWindowImpl& live)
{
    auto* client = new ClientArea(host, d, nullptr);
    if (d.caption.empty() && !d.controlBox)
        client->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    client->setWindowTitle(QString::fromStdString(d.caption));
    client->resize(live.metrics().size(d.clientWidth, d.clientHeight));
    if (d.windowState != WindowState::Maximized) {
        live.setWidgets(client, client);
        return client;
    }
    // A maximized window shows its content as one, scaled to the largest size that fits it and
    // centred; around it the window's own surface shows, as beside the content at the stored size.
    auto* content = new QWidget(client);
    content->setObjectName(QStringLiteral("content"));
    live.setWidgets(client, content);
    client->resized = [window = &live] { window->fitContent(); };
    return content;
}

} // namespace

std::unique_ptr<LiveWindowImpl> WindowBuilder::build(WindowHost& host, const WindowDescription& d)
{
    // A page is built at the chosen zoom; a fitted one at the stored size, and fitted as soon as
    // its frame knows its size.
    const PageZoom zoom = host.pageZoom();
    const double factor = d.mdiChild && !zoom.fit ? zoom.factor : 1.0;
    auto live = std::make_unique<LiveWindowImpl>(d, WindowMetrics::forScreen().zoomed(factor));
    QWidget* container = nullptr;
    if (d.kind == WindowKind::MDIForm)
        buildMainFrame(host, d, *live);
    else if (d.mdiChild)
        container = buildPageFrame(host, d, *live);
    else
        container = buildTopLevel(host, d, *live);
    live->frame()->setObjectName(QString::fromStdString(d.name));

    if (container) {
        BuildContext ctx{
            d, live->metrics(),
            [&host, name = d.name](const Control& c, const char* event) { host.deliver(name, c.name + "_" + event, c.index); },
            [&host](int interval, std::function<void()> tick) { return host.makeTicker(interval, std::move(tick)); },
            [w = live.get()](const Control& c, QWidget* widget, bool takesFocus) { w->addControl(c, widget, takesFocus); },
            host.sharpPictures(),
        };
        buildControls(ctx, d.controls, container);
        live->setTabOrder();
        if (d.mdiChild)
            live->setZoom(zoom);
    }
    return live;
}

void LiveWindowImpl::setWidgets(QWidget* frame, QWidget* client, PageViewport* viewport)
{
    m_frame = frame;
    m_client = client;
    m_viewport = viewport;
}

void LiveWindowImpl::addControl(const Control& c, QWidget* w, bool takesFocus)
{
    m_controls[{c.name, c.index}] = w;
    m_placed.emplace_back(&c, w);
    if (takesFocus && c.tabIndex)
        m_tabOrder.emplace_back(*c.tabIndex, w);
}

void LiveWindowImpl::addMenuItem(const std::string& name, QAction* action)
{
    m_menu[name] = action;
}

void LiveWindowImpl::setTabOrder()
{
    std::stable_sort(m_tabOrder.begin(), m_tabOrder.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1].second, m_tabOrder[i].second);
}

void LiveWindowImpl::setZoom(const PageZoom& zoom)
{
    if (m_viewport)
        m_viewport->setZoom(zoom);
}

void LiveWindowImpl::fitContent()
{
    if (!m_frame || !m_client || m_client == m_frame)
        return;
    const QSize room = m_frame->size();
    const QSize reach = controlsReach(m_description.controls);
    const QSize stored = WindowMetrics(m_metrics.dpi()).size(reach.width(), reach.height());
    if (room.isEmpty() || stored.isEmpty())
        return;
    double f = std::min(double(room.width()) / stored.width(), double(room.height()) / stored.height());
    // Rounding of the edges must not pass the window's.
    for (int i = 0; i < 8; ++i) {
        const QSize s = WindowMetrics(m_metrics.dpi(), f).size(reach.width(), reach.height());
        if (s.width() <= room.width() && s.height() <= room.height())
            break;
        f *= 0.999;
    }
    if (f != m_metrics.zoom())
        relayout(f);
    const QSize shown = m_metrics.size(reach.width(), reach.height());
    m_client->setGeometry(QRect(QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2), shown));
}

void LiveWindowImpl::showOrigin()
{
    if (m_viewport)
        m_viewport->showOrigin();
}

double LiveWindowImpl::zoomFactor() const
{
    return m_viewport ? m_viewport->factor() : 1.0;
}

void LiveWindowImpl::relayout(double zoom)
{
    if (!m_client)
        return;
    m_metrics = m_metrics.zoomed(zoom);
    setZoomOf(m_client, zoom);
    for (const auto& [c, w] : m_placed)
        placeControl(m_metrics, *c, w);
}

void LiveWindowImpl::stopTimers()
{
    for (const auto& [name, w] : m_controls)
        if (auto* timer = dynamic_cast<TimerControl*>(w))
            timer->stop();
}

LiveWindowImpl::~LiveWindowImpl()
{
    stopTimers();
    delete m_frame.data();
}

QWidget* LiveWindowImpl::control(std::string_view name, int index) const
{
    const auto it = m_controls.find({std::string(name), index});
    return it == m_controls.end() ? nullptr : it->second;
}

void LiveWindowImpl::setMenuEnabled(std::string_view item, bool enabled)
{
    if (auto it = m_menu.find(item); it != m_menu.end())
        it->second->setEnabled(enabled);
}

bool LiveWindowImpl::menuEnabled(std::string_view item) const
{
    const auto it = m_menu.find(item);
    return it != m_menu.end() && it->second->isEnabled();
}

void LiveWindowImpl::setWidth(int twips)
{
    if (m_frame)
        m_frame->resize(WindowMetrics(m_metrics.dpi()).px(twips), m_frame->height()); // stored, not zoomed
}

QList<QWidget*> LiveWindowImpl::focusChain() const
{
    QList<QWidget*> chain;
    for (const auto& [tab, w] : m_tabOrder)
        if (w->isVisibleTo(m_client))
            chain << w;
    return chain;
}

void LiveWindowImpl::takeDown()
{
    stopTimers(); // no tick after Unload
    if (!m_frame)
        return;
    QWidget* frame = m_frame;
    m_frame = nullptr;
    m_client = nullptr;
    m_controls.clear();
    m_placed.clear();
    m_viewport = nullptr;
    m_menu.clear();
    m_tabOrder.clear();
    frame->hide();
    frame->deleteLater();
}

} // namespace sc
