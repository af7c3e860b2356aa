// The window's run on simulated time: none of the run's timers fires until the test moves the time on.
#pragma once

#include "run/SimRunTimers.h"
#include "screen/TFormDom.h"

#include <memory>

inline SimRunTimers &simulateRunTime(TFormDom &w, RunIntervals intervals = {})
{
    auto timers = std::make_unique<SimRunTimers>(intervals);
    SimRunTimers &time = *timers;
    w.useRunTimers(std::move(timers));
    return time;
}

// Moves the time on by whole seconds of the run's clock.
inline void secondsPass(SimRunTimers &time, int seconds)
{
    time.advance(qint64(seconds) * 1000);
}
