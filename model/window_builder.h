// Builds the live widgets of one window from its description (Load), and takes them down again.
// The runtime (forms.h) uses the builder; the builder reaches the runtime only through WindowHost.
#pragma once

#include "model/live_window.h"
#include "model/ticker.h"
#include "model/page_zoom.h"
#include "model/window_metrics.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QMdiArea;

namespace sc {

class PageViewport;
class SharpPictures;

// What a window's widgets ask of the runtime that loaded it: events by name, Unload by the
// close box, the page area a page opens in, timers, the zoom pages open at and the sharp pictures.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void deliver(const std::string& window, const std::string& handler, int index = -1) = 0;
    virtual void unload(const std::string& window) = 0;
    virtual QMdiArea* pageArea() const = 0;
    virtual std::unique_ptr<Ticker> makeTicker(int intervalMs, std::function<void()> tick) const = 0;
    virtual const PageZoom& pageZoom() const = 0;
    virtual SharpPictures* sharpPictures() const = 0;
};

class LiveWindowImpl final : public LiveWindow {
    Q_DISABLE_COPY_MOVE(LiveWindowImpl)

public:
    LiveWindowImpl(const WindowDescription& d, WindowMetrics metrics) : m_description(d), m_metrics(metrics) {}
    ~LiveWindowImpl() override;

    const WindowDescription& description() const override { return m_description; }
    QWidget* frame() const override { return m_frame; }
    QWidget* client() const override { return m_client; }
    QWidget* control(std::string_view name, int index = -1) const override;
    void setMenuEnabled(std::string_view item, bool enabled) override;
    bool menuEnabled(std::string_view item) const override;
    void setWidth(int twips) override;

    // Visible controls that take the focus, by rising TabIndex.
    QList<QWidget*> focusChain() const;
    const WindowMetrics& metrics() const { return m_metrics; }

    // A page's zoom: every control placed again at the new factor (or the fitted one).
    void setZoom(const PageZoom& zoom);
    double zoomFactor() const; // as shown now; 1.0 for a window that is not a page
    void relayout(double zoom);
    void showOrigin(); // a page scrolled to its top-left corner
    // A maximized top-level window: its content scaled as one to fit the window, centred.
    void fitContent();

    // Filled in by the builder.
    void setWidgets(QWidget* frame, QWidget* client, PageViewport* viewport = nullptr);
    void addControl(const Control& c, QWidget* w, bool takesFocus);
    void addMenuItem(const std::string& name, QAction* action);
    void setTabOrder(); // by rising TabIndex, ties in stored order
    // Hides the window now and lets Qt delete it once the current event is done with it.
    void takeDown();

private:
    void stopTimers();
    const WindowDescription& m_description;
    WindowMetrics m_metrics;
    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_client;
    std::map<std::pair<std::string, int>, QWidget*> m_controls;
    std::map<std::string, QAction*, std::less<>> m_menu;
    std::vector<std::pair<int, QWidget*>> m_tabOrder;
    std::vector<std::pair<const Control*, QWidget*>> m_placed; // every control, for a new zoom
    QPointer<PageViewport> m_viewport;
};

class WindowBuilder {
public:
    static std::unique_ptr<LiveWindowImpl> build(WindowHost& host, const WindowDescription& d);
};

} // namespace sc
