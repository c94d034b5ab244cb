// A repeating tick source; the renderer uses QTimer, tests substitute a clock they step by hand.
#pragma once

#include <functional>
#include <memory>

namespace sc {

class Ticker {
public:
    Ticker() = default;
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;
    virtual ~Ticker() = default;
};
using TickerFactory = std::function<std::unique_ptr<Ticker>(int intervalMs, std::function<void()> tick)>;

} // namespace sc
