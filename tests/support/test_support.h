// Shared fixtures for the widget tests: a runtime over a hand-written catalogue, and a hand-driven clock.
#pragma once

#include "model/forms.h"

#include <QTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sc::test {

// A bare main window for a hand-written catalogue: maximized, with the menu a test needs.
inline WindowDescription mainWindow(std::vector<MenuItem> menu = {}, std::string name = "Main")
{
    WindowDescription w;
    w.name = std::move(name);
    w.kind = WindowKind::MDIForm;
    w.caption = w.name;
    w.windowState = WindowState::Maximized;
    w.clientWidth = 4680;
    w.clientHeight = 3195;
    w.menu = std::move(menu);
    return w;
}

// Stands in for QTimer: ticks only when the test advances time.
class ManualClock {
public:
    TickerFactory factory()
    {
        return [this](int interval, std::function<void()> tick) -> std::unique_ptr<Ticker> {
            auto t = std::make_unique<Entry>(this, interval, std::move(tick));
            return t;
        };
    }
    // Advances the clock, delivering each tick that falls due in order.
    void advance(int ms)
    {
        const long target = now + ms;
        while (true) {
            Entry* next = nullptr;
            for (auto* e : entries)
                if (e->due <= target && (!next || e->due < next->due))
                    next = e;
            if (!next)
                break;
            now = next->due;
            next->due += next->interval;
            next->tick(); // may destroy entries
        }
        now = target;
    }
    long now = 0;

private:
    struct Entry : Ticker {
        Entry(ManualClock* c, int i, std::function<void()> t) : clock(c), interval(i), due(c->now + i), tick(std::move(t))
        {
            clock->entries.push_back(this);
        }
        ~Entry() override { std::erase(clock->entries, this); }
        ManualClock* clock;
        int interval;
        long due;
        std::function<void()> tick;
    };
    std::vector<Entry*> entries;
};

} // namespace sc::test
