// The timers a Test run counts on, behind a small interface: real ones over Qt's event loop in the
// client, simulated ones (SimRunTimers) in tests, so every rule of the run can be tried on simulated time.
#pragma once

#include <functional>
#include <memory>

class RunTimer
{
public:
    virtual ~RunTimer() = default;
    // Starts counting a whole interval from now; a started timer starts over.
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

enum class RunTimerKind {
    Second,      // the run's clock: one second of the Test
    AnswerDelay, // the Answer button waits this long after a question shows
    TimesSave,   // the times file is written again
    KeepAlive,   // the server hears the workstation is alive
};

struct RunIntervals {
    int SecondMs = 1000;
    int AnswerDelayMs = 2000;
    int TimesSaveMs = 30000;
    int KeepAliveMs = 5000;

    int of(RunTimerKind kind) const;
};

class RunTimers
{
public:
    virtual ~RunTimers() = default;
    // A repeating timer of the kind's interval, stopped, that calls onTimeout each time it fires.
    virtual std::unique_ptr<RunTimer> make(RunTimerKind kind, std::function<void()> onTimeout) = 0;
};

// Timers of Qt's event loop; the clock's second is a precise timer.
class QtRunTimers : public RunTimers
{
public:
    explicit QtRunTimers(RunIntervals intervals = {}) : m_intervals(intervals) {}
    std::unique_ptr<RunTimer> make(RunTimerKind kind, std::function<void()> onTimeout) override;

private:
    RunIntervals m_intervals;
};
