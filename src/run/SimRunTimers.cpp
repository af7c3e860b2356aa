/*
 * Replays timers without an event loop: advance() keeps picking the earliest active timer due
 * within the step, sets the time to its due moment and fires it. Owner and timers point at each
 * other, so a destroyed timer leaves the owner's list, and a destroyed owner clears the pointer in
 * the timers that remain.
 */
#include "run/SimRunTimers.h"

class SimRunTimers::Timer : public RunTimer
{
public:
    Timer(SimRunTimers *owner, int intervalMs, std::function<void()> onTimeout)
        : m_owner(owner), m_intervalMs(intervalMs), m_onTimeout(std::move(onTimeout))
    {
    }
    ~Timer() override
    {
        if (m_owner)
            std::erase(m_owner->m_timers, this);
    }
    void start() override
    {
        m_active = true;
        m_due = m_owner->m_now + m_intervalMs;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    void fire()
    {
        // Moved on before the callback, so a start() made inside it has the last word on the due
        // time.
        m_due += m_intervalMs;
        m_onTimeout();
    }

    SimRunTimers *m_owner;
    int m_intervalMs;
    std::function<void()> m_onTimeout;
    bool m_active = false;
    qint64 m_due = 0;
};

SimRunTimers::~SimRunTimers()
{
    for (Timer *t : m_timers)
        t->m_owner = nullptr;
}

std::unique_ptr<RunTimer> SimRunTimers::make(RunTimerKind kind, std::function<void()> onTimeout)
{
    auto timer = std::make_unique<Timer>(this, m_intervals.of(kind), std::move(onTimeout));
    m_timers.push_back(timer.get());
    return timer;
}

SimRunTimers::Timer *SimRunTimers::earliestDue(qint64 until) const
{
    Timer *earliest = nullptr;
    for (Timer *t : m_timers)
        if (t->m_active && t->m_due <= until && (!earliest || t->m_due < earliest->m_due))
            earliest = t;
    return earliest;
}

void SimRunTimers::advance(qint64 ms)
{
    const qint64 until = m_now + ms;
    while (Timer *t = earliestDue(until)) {
        // With a 1000 ms timer started at 0, advance(2500) fires at 1000 and 2000, leaves it due
        // at 3000 and ends with the time at 2500.
        m_now = t->m_due;
        t->fire();
    }
    m_now = until;
}
