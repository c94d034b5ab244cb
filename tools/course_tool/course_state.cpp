/*
 * Runs a list of steps against the course's own windows offscreen and reports what a learner would
 * then see. Scenario builds the Forms, gives them a StepClock so the title screen's timer moves
 * only on tick steps, shows show1, and dispatches each step to one handler, settling queued events
 * after it. stateOf reads the result back through screenOf, openPages and windowState.
 * scenarioState ties these together for the steps that readScenario loaded.
 */
#include "tools/course_tool/course_state.h"

#include "control_click.h"

#include "model/control_kinds.h"
#include "shell/course.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace sc {
namespace {

// The title screen's timer, stepped only by the scenario's ticks: a state is the same on every run.
class StepClock {
public:
    // The interval argument is ignored: a ticker fires only when tick is called, so a state never
    // depends on wall-clock time. The caller owns the returned Entry.
    TickerFactory factory()
    {
        return [this](int, std::function<void()> tick) -> std::unique_ptr<Ticker> {
            return std::make_unique<Entry>(this, std::move(tick));
        };
    }
    void tick()
    {
        // Iterates over a copy because a tick can destroy entries, which erase themselves from
        // m_entries. The membership check skips any entry destroyed earlier in the same pass.
        const std::vector<Entry*> due = m_entries;
        for (Entry* e : due)
            if (std::ranges::find(m_entries, e) != m_entries.end())
                e->tick(); // may end the window and its timer
    }

private:
    // Registration lasts exactly as long as the entry, so the clock never holds a pointer to a
    // destroyed ticker.
    struct Entry : Ticker {
        Entry(StepClock* c, std::function<void()> t) : clock(c), tick(std::move(t)) { clock->m_entries.push_back(this); }
        ~Entry() override { std::erase(clock->m_entries, this); }
        StepClock* clock;
        std::function<void()> tick;
    };
    std::vector<Entry*> m_entries;
};

QString text(const std::string& s) { return QString::fromStdString(s); }

// The open pages, front first (the page area's activation history, newest last).
std::vector<std::string> openPages(const Forms& forms)
{
    std::vector<std::string> pages;
    QMdiArea* area = forms.mdiArea();
    if (!area)
        return pages;
    // The history puts the most recently activated window last, so it is walked backwards to list
    // the front page first.
    const auto history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.rbegin(); it != history.rend(); ++it) {
        const std::string name = (*it)->objectName().toStdString();
        // Hidden sub-windows, and those of unloaded or unloading forms, do not count as open.
        if ((*it)->isVisible() && forms.isLoaded(name) && !forms.isUnloading(name))
            pages.push_back(name);
    }
    return pages;
}

QString screenOf(const Forms& forms)
{
    if (forms.ended() || (!forms.isLoaded("show1") && !forms.isLoaded("MDIForm1")))
        return QStringLiteral("ended");
    return forms.isLoaded("show1") ? QStringLiteral("title") : QStringLiteral("main");
}

// Which animation frame the title screen's display shows.
int titlePicture(const LiveWindow& splash)
{
    // Compares the displayed image with each of the eight Image2 frames; -1 means it equals none
    // of them.
    const QImage shown = splash.picture("Imgmain");
    for (int n = 0; n < 8; ++n)
        if (shown == splash.picture("Image2", n))
            return n;
    return -1;
}

void addMenu(const LiveWindow& main, const std::vector<MenuItem>& items, QJsonObject* menu)
{
    // Flattens the tree depth-first into one object keyed by item name, so a name that occurs
    // twice keeps the value written last.
    for (const auto& item : items) {
        menu->insert(text(item.name), main.menuEnabled(item.name));
        addMenu(main, item.children, menu);
    }
}

// Every control that can be shown: visible by its own and its containers' Visible, enabled,
// holding the keyboard focus, and ticked or chosen where it can be.
QJsonObject windowState(const LiveWindow& live)
{
    QJsonObject controls;
    const QWidget* focus = QApplication::focusWidget();
    forEachControl(live.description().controls, [&](const Control& c, const Control*) {
        const ControlKindRow& row = controlKind(c.kind);
        QWidget* w = live.control(c.name, c.index);
        // Kinds without a Visible property, and controls with no widget, are left out of the
        // state.
        if (!row.has(property::visible) || !w)
            return;
        // isVisibleTo the client follows the control's containers up to the client area, but
        // ignores whether the window itself is shown. Focus also matches when either widget is the
        // other's focus proxy.
        QJsonObject o{{"visible", w->isVisibleTo(live.client())},
                      {"enabled", w->isEnabled()},
                      {"focused", focus && (focus == w || focus->focusProxy() == w || w->focusProxy() == focus)}};
        // Only check boxes and option buttons get "checked", which is true for any nonzero value.
        if (row.role == QAccessible::CheckBox || row.role == QAccessible::RadioButton)
            o["checked"] = live.value(c.name, c.index) != 0;
        controls.insert(text(c.fullName().text()), o);
    });
    return controls;
}

QJsonObject stateOf(const Forms& forms)
{
    const QString screen = screenOf(forms);
    QJsonObject state{{"screen", screen}};
    QJsonObject menu;
    QJsonArray open;
    QJsonObject windows;
    // On the title screen "menu" and "open" stay empty. The splash pointer is non-null here
    // because screenOf has just found show1 loaded.
    if (screen == QLatin1String("title")) {
        const LiveWindow* splash = forms.window("show1");
        state["titlePicture"] = titlePicture(*splash);
        windows["show1"] = windowState(*splash);
    } else if (screen == QLatin1String("main")) {
        const LiveWindow* main = forms.window("MDIForm1");
        addMenu(*main, main->description().menu, &menu);
        windows["MDIForm1"] = windowState(*main);
        for (const auto& page : openPages(forms)) {
            open.append(text(page));
            windows[text(page)] = windowState(*forms.window(page));
        }
    }
    state["menu"] = menu;
    state["open"] = open;
    // "front" is the first open page, or null when none is open, as on the title and ended
    // screens.
    state["front"] = open.isEmpty() ? QJsonValue(QJsonValue::Null) : open.first();
    state["windows"] = windows;
    return state;
}

const MenuItem* findMenuItem(const std::vector<MenuItem>& items, const std::string& name)
{
    // Searches depth-first, a parent before its children, so the first item with the name wins.
    for (const auto& item : items) {
        if (item.name == name)
            return &item;
        if (const MenuItem* inner = findMenuItem(item.children, name))
            return inner;
    }
    return nullptr;
}

// A key as the window system delivers it: to the control with the focus, else the active window.
bool pressKey(const QString& name, QWidget* fallback, QString* error)
{
    // PortableText parses names like "Shift+Tab". It refuses a sequence of more than one key, such
    // as "Ctrl+K, Ctrl+C", and any unrecognised or empty name.
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0) {
        *error = QStringLiteral("'%1' is not a key, such as Tab, Shift+Tab, Down, Space, Return, Escape or Ctrl+F4").arg(name);
        return false;
    }
    Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
    if (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier)
        key = Qt::Key_Backtab; // as the window system names Shift+Tab
    // Space and Return carry the text they type, " " and "\r"; every other key carries empty text.
    const QString typed = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
    if (!target) {
        *error = QStringLiteral("no window takes the key %1").arg(name);
        return false;
    }
    // The QPointer turns null if the press deletes the widget, so no release is sent to a
    // destroyed object.
    QPointer<QWidget> receiver = target;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, typed);
    QApplication::sendEvent(receiver, &press);
    if (receiver) { // a key that closed its window has no release to deliver
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, typed);
        QApplication::sendEvent(receiver, &release);
    }
    return true;
}

class Scenario {
public:
    // The ticker factory is set before the course is bound and shown, so timers created from then
    // on come from the step clock. The final settle lets the first show finish before any step
    // runs.
    Scenario() : m_forms(courseWindows())
    {
        m_forms.setTickerFactory(m_clock.factory());
        bindCourse(m_forms);
        m_forms.show("show1");
        settle();
    }

    bool run(const QJsonObject& step, QString* error)
    {
        // Each step has exactly one key: {} is refused, and so is {"tick": 1, "enter": true}.
        if (step.size() != 1) {
            *error = QStringLiteral("a step has exactly one of enter, tick, menu, click, key, close");
            return false;
        }
        const QString what = step.begin().key();
        const QJsonValue value = step.begin().value();
        bool done = false;
        // enter and close need the literal true, and tick needs a whole number from 1 up. For 2.5,
        // toInt gives 0, which fails the bound, so it counts as an unknown step.
        if (what == QLatin1String("enter") && value == QJsonValue(true))
            done = enter(error);
        else if (what == QLatin1String("tick") && value.isDouble() && value.toDouble() == value.toInt() && value.toInt() >= 1)
            done = tick(value.toInt());
        else if (what == QLatin1String("menu") && value.isString())
            done = choose(value.toString().toStdString(), error);
        else if (what == QLatin1String("click") && value.isString())
            done = click(value.toString(), error);
        else if (what == QLatin1String("key") && value.isString())
            done = key(value.toString(), error);
        else if (what == QLatin1String("close") && value == QJsonValue(true))
            done = close(error);
        else
            *error = QStringLiteral("unknown step %1").arg(QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact)));
        settle();
        return done;
    }

    QJsonObject state() const { return stateOf(m_forms); }

private:
    bool onScreen(const char* screen, QString* error) const
    {
        const QString now = screenOf(m_forms);
        if (now == QLatin1String(screen))
            return true;
        *error = QStringLiteral("the course shows the %1 screen, not the %2 screen").arg(now, QLatin1String(screen));
        return false;
    }

    // As a click on the title picture.
    bool enter(QString* error)
    {
        if (!onScreen("title", error))
            return false;
        m_forms.deliver("show1", "Image1_Click");
        return true;
    }

    bool tick(int count)
    {
        // Settling after every tick lets what one tick queued run before the next, as between real
        // timer firings.
        for (int i = 0; i < count; ++i) {
            m_clock.tick();
            settle();
        }
        return true;
    }

    // As the learner chooses the item: a greyed one does nothing.
    bool choose(const std::string& item, QString* error)
    {
        if (!onScreen("main", error))
            return false;
        LiveWindow* main = m_forms.window("MDIForm1");
        // A name missing from the menu, or one that only opens a submenu, is an error. A listed
        // item whose action is missing or disabled leaves the state unchanged, and the step still
        // succeeds.
        const MenuItem* described = findMenuItem(main->description().menu, item);
        if (!described || described->submenu) {
            *error = QStringLiteral("the menu has no item %1 that opens a page or ends the course").arg(text(item));
            return false;
        }
        auto* action = main->frame()->findChild<QAction*>(text(item));
        if (action && action->isEnabled())
            action->trigger();
        return true;
    }

    // The front window: the title screen, or the page in front.
    std::string frontWindow(QString* error) const
    {
        // While show1 is loaded it is the front window even if pages exist. Otherwise the first
        // open page is front, and an empty name signals failure with *error set.
        if (m_forms.isLoaded("show1"))
            return "show1";
        const auto pages = openPages(m_forms);
        if (pages.empty())
            *error = QStringLiteral("no page is open");
        return pages.empty() ? std::string() : pages.front();
    }

    bool click(const QString& control, QString* error)
    {
        const std::string window = frontWindow(error);
        if (window.empty())
            return false;
        QWidget* w = findControl(m_forms, window, control, error);
        if (!w)
            return false;
        // The check is against the client area, so a control hidden by itself or by a container
        // cannot be clicked.
        if (!w->isVisibleTo(m_forms.window(window)->client())) {
            *error = QStringLiteral("%1 of %2 is not shown: it cannot be clicked").arg(control, text(window));
            return false;
        }
        // A mouse click gives the focus to a control that takes it by clicking (an option, a box).
        if (w->focusPolicy() & Qt::ClickFocus)
            w->setFocus(Qt::MouseFocusReason);
        return clickControl(m_forms, window, control, error);
    }

    bool key(const QString& name, QString* error)
    {
        QWidget* fallback = nullptr;
        // Keys go to the focus widget first. The fallback is the title screen's frame, else the
        // main window; with neither, the course has ended.
        if (LiveWindow* splash = m_forms.window("show1"))
            fallback = splash->frame();
        else if (QWidget* main = m_forms.mainWindow())
            fallback = main;
        if (!fallback) {
            *error = QStringLiteral("the course has ended");
            return false;
        }
        return pressKey(name, fallback, error);
    }

    // The front page's close box.
    bool close(QString* error)
    {
        if (!onScreen("main", error))
            return false;
        const std::string page = frontWindow(error);
        if (page.empty())
            return false;
        m_forms.window(page)->frame()->close();
        return true;
    }

    // Declared before m_forms, so the clock is built first and destroyed last: tickers still held
    // by the forms can erase themselves from a live clock.
    StepClock m_clock; // outlives the title screen's timer
    Forms m_forms;
};

} // namespace

std::optional<QJsonArray> readScenario(const QString& path, QString* error)
{
    QFile file(path);
    // Three failures are told apart: a file that cannot be read, invalid JSON with the byte offset
    // of the error, and JSON whose top level is not an array.
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1 is not JSON: %2 at byte %3").arg(path, parse.errorString()).arg(parse.offset);
        return std::nullopt;
    }
    if (!doc.isArray()) {
        *error = QStringLiteral("%1 is not a list of steps").arg(path);
        return std::nullopt;
    }
    return doc.array();
}

std::optional<QJsonObject> scenarioState(const QJsonArray& steps, QString* error)
{
    // Each call builds a fresh Scenario, so every run starts at the title screen with no ticks
    // taken; an empty list returns that starting state.
    Scenario scenario;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QString why;
        // The first failing step stops the run. Steps are counted from 1, and a non-object step,
        // which leaves why empty, is reported as "not an object".
        if (!steps[i].isObject() || !scenario.run(steps[i].toObject(), &why)) {
            *error = QStringLiteral("step %1: %2").arg(i + 1).arg(why.isEmpty() ? QStringLiteral("not an object") : why);
            return std::nullopt;
        }
    }
    return scenario.state();
}

} // namespace sc
