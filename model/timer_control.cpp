/*
 * Keeps a control's ticker inside a widget, so that stopping the timer is simply dropping the
 * ticker that raises its Timer event.
 */
#include "model/control_widgets.h"

namespace sc {

TimerControl::TimerControl(std::unique_ptr<Ticker> ticker, QWidget* parent) : QWidget(parent), m_ticker(std::move(ticker))
{
}

TimerControl::~TimerControl() = default;

void TimerControl::stop()
{
    m_ticker.reset();
}

QWidget* buildTimer(BuildContext& ctx, const Control& c, QWidget* parent)
{
    std::unique_ptr<Ticker> ticker;
    // A disabled timer, or one with zero interval, gets no ticker and never ticks.
    if (c.enabled && c.interval > 0)
        ticker = ctx.makeTicker(c.interval, [sink = ctx.sink, &c] { sink(c, "Timer"); });
    return new TimerControl(std::move(ticker), parent);
}

} // namespace sc
