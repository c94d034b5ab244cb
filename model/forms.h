// The page renderer's runtime: Load, Show, Unload, control access and event delivery by name.
// Every window of the program is registered here from its description; at most one instance each.
#pragma once

#include "model/live_window.h"
#include "model/page_description.h"
#include "model/page_zoom.h"
#include "model/sharp_pictures.h"
#include "model/ticker.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class QMdiArea;
class QMainWindow;

namespace sc {

class LiveWindowImpl;
class WindowHost;

class Forms : public QObject {
    Q_OBJECT
public:
    explicit Forms(std::vector<WindowDescription> catalogue, QObject* parent = nullptr);
    ~Forms() override;

    const std::vector<WindowDescription>& catalogue() const { return m_catalogue; }
    const WindowDescription* description(std::string_view name) const;

    // Adds or replaces a handler of a window ("Command1_Click", "Form_Unload", "PR02_Click").
    // Throws std::invalid_argument when the window has no such control, menu item or event.
    void bind(std::string_view window, std::string_view handler, Handler fn);

    // Load: built hidden, then Form_Load. Throws when the description is unsound: a handler of
    // its own with no such control or event, a picture that does not decode.
    LiveWindow* load(std::string_view name);
    LiveWindow* show(std::string_view name);   // Show: load if needed, show in WindowState, activate
    void unload(std::string_view name);        // Unload: Form_Unload (cancel flag), then destroy
    LiveWindow* window(std::string_view name) const; // the loaded instance, or nullptr
    bool isLoaded(std::string_view name) const { return window(name) != nullptr; }
    bool isUnloading(std::string_view name) const;

    // Delivers an event to the handler bound as "<control>_<event>"; returns false when none is bound.
    // What the handler throws is reported on standard error and goes no further.
    bool deliver(std::string_view window, std::string_view handler, int index = -1, int* cancel = nullptr);

    // Ends the program at once: no Unload runs.
    void end();
    bool ended() const { return m_ended; }

    QMainWindow* mainWindow() const; // the loaded MDIForm, or nullptr
    QMdiArea* mdiArea() const;

    // The zoom of every page: those open now and those opened later.
    void setPageZoom(const PageZoom& zoom);
    const PageZoom& pageZoom() const { return m_pageZoom; }
    // The factor the front page is shown at (its fitted one when fitting); the chosen factor, or
    // 1.0 when fitting, with no page open.
    double shownZoom() const;
    // The factor a loaded page is shown at, or 1.0.
    double zoomOf(std::string_view page) const;

    // Where pictures come from when they are shown larger than stored; none: enlarged bitmaps.
    void setPictureDrawing(PictureDrawing drawing);
    SharpPictures* sharpPictures() const { return m_sharp.get(); }

    void setTickerFactory(TickerFactory f) { m_tickers = std::move(f); }
    std::unique_ptr<Ticker> makeTicker(int intervalMs, std::function<void()> tick) const;

    // Called with a window's name after it has been destroyed by Unload (tests and the shell watch this).
    std::function<void(const std::string&)> onUnloaded;

signals:
    // The main window's unload has begun: the program's end is under way (its pages close first).
    void programEnding();
    void programEnded();
    // A window was built, before its Form_Load: where the shell puts its keys on it.
    void windowLoaded(sc::LiveWindow* window);

private:
    const Handler* handler(std::string_view window, std::string_view name) const;
    LiveWindowImpl* loaded(std::string_view name) const;
    void activateFrontPage();
    void unloadPages();
    void takeDown(const std::string& name);
    void endWhenNoWindowIsLeft();
    std::vector<WindowDescription> m_catalogue;
    std::map<std::string, std::unique_ptr<LiveWindowImpl>, std::less<>> m_loaded;
    std::unique_ptr<WindowHost> m_host; // what the windows it builds may ask of it
    std::vector<std::string> m_loadOrder;
    std::set<std::string, std::less<>> m_unloading;
    std::vector<QPointer<QWidget>> m_dying; // taken down, deleted once their event is done
    std::map<std::string, std::map<std::string, Handler, std::less<>>, std::less<>> m_bound;
    TickerFactory m_tickers;
    PageZoom m_pageZoom;
    std::unique_ptr<SharpPictures> m_sharp;
    bool m_ended = false;
};

} // namespace sc
