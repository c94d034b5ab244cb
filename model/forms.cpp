#include "model/forms.h"

#include "model/accessibility.h"
#include "model/event_guard.h"
#include "model/handler_names.h"
#include "model/window_builder.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace sc {

namespace {
class QtTicker final : public Ticker {
    Q_DISABLE_COPY_MOVE(QtTicker)

public:
    QtTicker(int interval, std::function<void()> tick) : m_timer(new QTimer)
    {
        m_timer->setInterval(interval);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, std::move(tick));
        m_timer->start();
    }
    ~QtTicker() override
    {
        m_timer->stop();
        m_timer->deleteLater(); // this may run inside the timer's own timeout
    }

private:
    QTimer* m_timer;
};

} // namespace

// What the windows' widgets ask of the runtime, passed on to it.
class FormsHost final : public WindowHost {
public:
    explicit FormsHost(Forms& forms) : m_forms(forms) {}
    void deliver(const std::string& window, const std::string& handler, int index) override { m_forms.deliver(window, handler, index); }
    void unload(const std::string& window) override { m_forms.unload(window); }
    QMdiArea* pageArea() const override { return m_forms.mdiArea(); }
    std::unique_ptr<Ticker> makeTicker(int intervalMs, std::function<void()> tick) const override
    {
        return m_forms.makeTicker(intervalMs, std::move(tick));
    }
    const PageZoom& pageZoom() const override { return m_forms.pageZoom(); }
    SharpPictures* sharpPictures() const override { return m_forms.sharpPictures(); }

private:
    Forms& m_forms;
};

Forms::Forms(std::vector<WindowDescription> catalogue, QObject* parent)
    : QObject(parent), m_catalogue(std::move(catalogue)), m_host(std::make_unique<FormsHost>(*this))
{
    installAccessibility();
}

Forms::~Forms()
{
    // Pages first: their sub-windows belong to the main window's workspace.
    std::vector<std::string> order(m_loadOrder.rbegin(), m_loadOrder.rend());
    for (const auto& name : order)
        if (auto* d = description(name); d && d->mdiChild)
            m_loaded.erase(name);
    m_loaded.clear();
    for (auto& w : m_dying)
        delete w.data();
}

const WindowDescription* Forms::description(std::string_view name) const
{
    const auto it = std::find_if(m_catalogue.begin(), m_catalogue.end(), [&](const auto& d) { return d.name == name; });
    return it == m_catalogue.end() ? nullptr : &*it;
}

void Forms::bind(std::string_view window, std::string_view handler, Handler fn)
{
    const WindowDescription* d = description(window);
    if (!d)
        throw std::invalid_argument("handler " + std::string(handler) + " bound to no window: " + std::string(window));
    checkHandlerName(*d, handler);
    m_bound[std::string(window)][std::string(handler)] = std::move(fn);
}

const Handler* Forms::handler(std::string_view window, std::string_view name) const
{
    if (auto w = m_bound.find(window); w != m_bound.end())
        if (auto h = w->second.find(name); h != w->second.end())
            return &h->second;
    if (const auto* d = description(window))
        if (auto h = d->handlers.find(std::string(name)); h != d->handlers.end())
            return &h->second;
    return nullptr;
}

bool Forms::deliver(std::string_view window, std::string_view name, int index, int* cancel)
{
    LiveWindow* live = this->window(window);
    const Handler* h = handler(window, name);
    if (!live || !h)
        return false;
    const Handler fn = *h; // the handler may rebind or unload; keep our own copy
    Event event{*this, *live, index, cancel};
    // Events come from Qt's event loop, which no exception may cross: a handler that fails is
    // reported and the course goes on (an Unload it was part of goes on too).
    guarded(std::string(window) + ": " + std::string(name), [&] { fn(event); });
    return true;
}

LiveWindow* Forms::window(std::string_view name) const
{
    return loaded(name);
}

LiveWindowImpl* Forms::loaded(std::string_view name) const
{
    const auto it = m_loaded.find(name);
    return it == m_loaded.end() ? nullptr : it->second.get();
}

bool Forms::isUnloading(std::string_view name) const
{
    return m_unloading.find(name) != m_unloading.end();
}

QMainWindow* Forms::mainWindow() const
{
    for (const auto& [name, live] : m_loaded)
        if (live->description().kind == WindowKind::MDIForm)
            return qobject_cast<QMainWindow*>(live->frame());
    return nullptr;
}

QMdiArea* Forms::mdiArea() const
{
    QMainWindow* main = mainWindow();
    return main ? qobject_cast<QMdiArea*>(main->centralWidget()) : nullptr;
}

std::unique_ptr<Ticker> Forms::makeTicker(int intervalMs, std::function<void()> tick) const
{
    if (m_tickers)
        return m_tickers(intervalMs, std::move(tick));
    return std::make_unique<QtTicker>(intervalMs, std::move(tick));
}

LiveWindow* Forms::load(std::string_view name)
{
    if (LiveWindow* w = window(name))
        return w;
    const WindowDescription* d = description(name);
    Q_ASSERT_X(d, "Forms::load", "no such window");
    if (!d)
        return nullptr;
    if (d->mdiChild && !mainWindow()) {
        // A page lives in the main window's workspace, which is loaded (not shown) for it.
        for (const auto& w : m_catalogue)
            if (w.kind == WindowKind::MDIForm)
                load(w.name);
    }
    std::vector<std::string> own;
    for (const auto& [handler, fn] : d->handlers)
        own.push_back(handler);
    checkHandlerNames(*d, own); // the bound ones were checked as they were bound
    auto live = WindowBuilder::build(*m_host, *d);
    LiveWindow* raw = live.get();
    m_loaded.emplace(d->name, std::move(live));
    m_loadOrder.push_back(d->name);
    emit windowLoaded(raw);
    deliver(d->name, "Form_Load");
    return raw;
}

LiveWindow* Forms::show(std::string_view name)
{
    if (!load(name))
        return nullptr;
    LiveWindowImpl* live = loaded(name);
    QWidget* frame = live->frame();
    const bool wasVisible = frame->isVisible();
    const WindowDescription& d = live->description();
    const auto chain = wasVisible ? QList<QWidget*>{} : live->focusChain();
    if (d.mdiChild) {
        auto* sub = qobject_cast<QMdiSubWindow*>(frame);
        if (!wasVisible) {
            // The page's first control is its focus before it shows, so that activating the page
            // gives it the focus at once, not first to another control (one announcement).
            if (!chain.isEmpty())
                chain.first()->setFocus(Qt::TabFocusReason);
            if (d.windowState == WindowState::Maximized)
                sub->showMaximized();
            else
                sub->show();
        }
        sub->raise();
        if (QMdiArea* area = mdiArea())
            area->setActiveSubWindow(sub);
    } else {
        if (!wasVisible) {
            if (d.windowState == WindowState::Maximized) {
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    frame->setGeometry(screen->availableGeometry());
                frame->showMaximized();
            } else {
                frame->show();
            }
        }
        frame->raise();
        frame->activateWindow();
    }
    if (!wasVisible) {
        if (!chain.isEmpty() && !chain.first()->hasFocus())
            chain.first()->setFocus(Qt::TabFocusReason);
        // A page opens at its start, wherever its first focused control lies (the close button
        // sits at the right edge, beyond the page area of a zoomed page).
        live->showOrigin();
    }
    return live;
}

void Forms::unload(std::string_view name)
{
    LiveWindow* live = window(name);
    if (!live || isUnloading(name))
        return;
    const std::string key(name);
    m_unloading.insert(key);
    if (live->description().kind == WindowKind::MDIForm) {
        emit programEnding();
        unloadPages();
    }
    int cancel = 0;
    deliver(key, "Form_Unload", -1, &cancel);
    m_unloading.erase(key);
    if (cancel)
        return;
    takeDown(key);
    if (onUnloaded)
        onUnloaded(key);
    endWhenNoWindowIsLeft();
}

// Every open page goes first, the last opened first, each running its own closing.
void Forms::unloadPages()
{
    std::vector<std::string> pages;
    for (auto it = m_loadOrder.rbegin(); it != m_loadOrder.rend(); ++it)
        if (auto* d = description(*it); d && d->mdiChild && isLoaded(*it))
            pages.push_back(*it);
    for (const auto& page : pages)
        unload(page);
}

// The window leaves the runtime at once; its widgets are deleted once the current event is done,
// since that event may be one of theirs.
void Forms::takeDown(const std::string& name)
{
    auto node = m_loaded.extract(name);
    std::erase(m_loadOrder, name);
    if (node.empty())
        return;
    LiveWindowImpl* gone = node.mapped().get();
    QPointer<QWidget> frame = gone->frame();
    const bool wasPage = gone->description().mdiChild;
    gone->takeDown();
    std::erase_if(m_dying, [](const QPointer<QWidget>& w) { return w.isNull(); });
    if (frame)
        m_dying.push_back(frame);
    if (wasPage)
        activateFrontPage();
}

// The program ends when no window is left once the current event has been handled (the splash
// screen unloads itself before it shows the main window, which loads in the same event).
void Forms::endWhenNoWindowIsLeft()
{
    QTimer::singleShot(0, this, [this] {
        if (m_loaded.empty() && !m_ended) {
            m_ended = true;
            emit programEnded();
        }
    });
}

void Forms::activateFrontPage()
{
    QMdiArea* area = mdiArea();
    if (!area)
        return;
    const auto history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        if ((*it)->isVisible()) {
            area->setActiveSubWindow(*it);
            return;
        }
    }
}

void Forms::setPageZoom(const PageZoom& zoom)
{
    m_pageZoom = zoom;
    for (auto& [name, live] : m_loaded)
        if (live->description().mdiChild)
            live->setZoom(zoom);
}

double Forms::zoomOf(std::string_view page) const
{
    const LiveWindowImpl* live = loaded(page);
    return live ? live->zoomFactor() : 1.0;
}

double Forms::shownZoom() const
{
    if (QMdiArea* area = mdiArea())
        if (QMdiSubWindow* front = area->activeSubWindow())
            return zoomOf(front->objectName().toStdString());
    return m_pageZoom.fit ? 1.0 : m_pageZoom.factor;
}

void Forms::setPictureDrawing(PictureDrawing drawing)
{
    m_sharp = std::make_unique<SharpPictures>(std::move(drawing));
}

void Forms::end()
{
    if (m_ended)
        return;
    m_ended = true;
    for (auto& [name, live] : m_loaded)
        if (live->frame())
            live->frame()->hide();
    emit programEnded();
}

} // namespace sc
