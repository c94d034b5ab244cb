// Medians and spread of a set of timings, and the wait for a widget's first complete paint.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <vector>

class QWidget;

namespace bench {

struct Summary {
    double median = 0, low = 0, high = 0; // low/high: 10th and 90th percentile
};

inline Summary summarise(std::vector<double> v)
{
    if (v.empty())
        return {};
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        const double pos = q * double(v.size() - 1);
        const auto i = size_t(pos);
        const double f = pos - double(i);
        return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
    };
    return {at(0.5), at(0.1), at(0.9)};
}

// "4.21 (3.90–4.80)"
inline QString show(const Summary& s, int decimals = 2)
{
    return QStringLiteral("%1 (%2–%3)").arg(s.median, 0, 'f', decimals).arg(s.low, 0, 'f', decimals).arg(s.high, 0, 'f', decimals);
}

// Runs the event loop until `widget` has been painted and its window flushed; false on time-out.
bool waitPainted(QWidget* widget, int timeoutMs = 5000);

// Runs the event loop until nothing is pending (deferred deletes included).
void settle();

inline double msSince(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// This machine is shared (builds of other work run beside the benchmarks), so wall time carries
// the scheduler's noise; the CPU time of the measuring thread or process does not.
double threadCpuMs();
double processCpuMs();

// Mean milliseconds of this thread's processor time over `runs` runs of fn.
template <class Fn> double meanCpuMs(int runs, Fn fn)
{
    const double start = threadCpuMs();
    for (int i = 0; i < runs; ++i)
        fn();
    return (threadCpuMs() - start) / runs;
}

// Wall and CPU time from construction.
class Stopwatch {
public:
    Stopwatch() : m_cpu(threadCpuMs()), m_process(processCpuMs()) { m_wall.start(); }
    double wallMs() const { return msSince(m_wall); }
    double cpuMs() const { return threadCpuMs() - m_cpu; } // the measuring thread's
    double processCpuMs() const { return bench::processCpuMs() - m_process; } // all threads'

private:
    QElapsedTimer m_wall;
    double m_cpu;
    double m_process;
};

} // namespace bench
