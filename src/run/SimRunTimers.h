// Run timers on simulated time: nothing fires until advance() moves the time on, and then every
// timer fires as often, and in the order, real timers of the same intervals would.
#pragma once

#include "run/RunTimers.h"

#include <QtGlobal>

#include <vector>

class SimRunTimers : public RunTimers
{
public:
    explicit SimRunTimers(RunIntervals intervals = {}) : m_intervals(intervals) {}
    ~SimRunTimers() override;

    std::unique_ptr<RunTimer> make(RunTimerKind kind, std::function<void()> onTimeout) override;

    // Moves the time on by ms, firing each timer that falls due on the way; a timer started or
    // stopped by a firing counts from that moment.
    void advance(qint64 ms);
    qint64 now() const { return m_now; }

    class Timer;

private:
    friend class Timer;
    Timer *earliestDue(qint64 until) const;

    RunIntervals m_intervals;
    qint64 m_now = 0;
    std::vector<Timer *> m_timers; // in the order made: of two falling due together, the first fires first
};
