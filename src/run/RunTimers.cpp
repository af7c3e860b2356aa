/*
 * Puts the run's timers on QTimer: make() looks up the interval of the kind, picks the timer type
 * and hands the caller a stopped timer to own.
 */
#include "run/RunTimers.h"

#include <QTimer>

namespace {
class QtRunTimer : public RunTimer
{
public:
    QtRunTimer(int intervalMs, Qt::TimerType type, std::function<void()> onTimeout)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(type);
        // The connection ends with m_timer, so destroying the wrapper is enough to silence the
        // callback; what the callback captures must live as long as the wrapper.
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
    }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
} // namespace

int RunIntervals::of(RunTimerKind kind) const
{
    switch (kind) {
    case RunTimerKind::Second:
        return SecondMs;
    case RunTimerKind::AnswerDelay:
        return AnswerDelayMs;
    case RunTimerKind::TimesSave:
        return TimesSaveMs;
    case RunTimerKind::KeepAlive:
        return KeepAliveMs;
    }
    // Reached only by a value outside the enumeration.
    return SecondMs;
}

std::unique_ptr<RunTimer> QtRunTimers::make(RunTimerKind kind, std::function<void()> onTimeout)
{
    // The clock's second must be a second: a coarse timer may be 5% off.
    const Qt::TimerType type = kind == RunTimerKind::Second ? Qt::PreciseTimer : Qt::CoarseTimer;
    return std::make_unique<QtRunTimer>(m_intervals.of(kind), type, std::move(onTimeout));
}
