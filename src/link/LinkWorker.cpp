/*
 * Runs the operations asked for one step at a time from the event loop. ask appends to m_pending,
 * scheduleNext finds the shortest wait, and runReady gives one step to the first entry that is
 * ready; runStep then removes the entry, pauses it or parks it until the channel settles. Results
 * and interim notices leave as signals.
 */
#include "link/LinkWorker.h"

LinkWorker::LinkWorker(ChannelFactory makeChannel, const std::atomic_bool &stop)
    : m_makeChannel(std::move(makeChannel)), m_stop(stop)
{
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &LinkWorker::runReady);
    m_events.connectionShown = [this](const LinkResult &r) { Q_EMIT connectionShown(r); };
    m_events.attemptShown = [this](int attempt) { Q_EMIT attemptShown(attempt); };
    m_events.noticeShown = [this](const LinkResult &r) { Q_EMIT testNotice(r); };
}

LinkWorker::~LinkWorker() = default;

Channel &LinkWorker::channel()
{
    if (!m_channel) {
        m_channel = m_makeChannel();
        m_channel->setOpenSettled([this] { openSettled(); });
    }
    return *m_channel;
}

void LinkWorker::ask(LinkOperation operation, const LinkSnapshot &snapshot)
{
    m_pending.push_back({std::make_unique<OperationRun>(operation, snapshot), QDeadlineTimer(0), false});
    scheduleNext();
}

void LinkWorker::openSettled()
{
    // All parked entries wake, since they share the channel; one that finds it still opening can
    // ask to wait again.
    for (Pending &p : m_pending)
        p.AwaitingOpen = false;
    scheduleNext();
}

// One step of the first ready operation, then back to the event loop: a stop, a newly asked operation
// or the socket's own events are seen between any two steps.
void LinkWorker::runReady()
{
    m_runQueued = false;
    if (m_stop)
        return;
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (!it->AwaitingOpen && it->ReadyAt.hasExpired()) {
            runStep(*it);
            // The loop must end here: runStep may have erased from m_pending, which leaves the
            // iterator invalid.
            break;
        }
    }
    scheduleNext();
}

void LinkWorker::finishCancel()
{
    for (Pending &p : m_pending) {
        if (p.Run->operation() != opRequestTest)
            continue;
        LinkResult cancelled;
        cancelled.Operation = opRequestTest;
        cancelled.Cancelled = true;
        p.Run.reset();
        Q_EMIT operationFinished(cancelled);
    }
    std::erase_if(m_pending, [](const Pending &p) { return !p.Run; });
    m_cancelRequest = false;
}

void LinkWorker::runStep(Pending &pending)
{
    Channel &c = channel();
    // Set anew for each step because the operations share the channel; otherwise cancelling a Test
    // request would also fail the reads of the others.
    c.setCancelFlag(pending.Run->operation() == opRequestTest ? &m_cancelRequest : nullptr);
    switch (pending.Run->step(c, m_events)) {
    case StepOutcome::Finished: {
        // The run is moved out first so that its result outlives the erase. After the erase,
        // pending no longer refers to this entry and must not be used.
        const std::unique_ptr<OperationRun> done = std::move(pending.Run);
        std::erase_if(m_pending, [](const Pending &p) { return !p.Run; });
        if (done->dispatches())
            Q_EMIT operationFinished(done->result());
        break;
    }
    case StepOutcome::Pause:
        pending.ReadyAt = QDeadlineTimer(PauseMs);
        break;
    case StepOutcome::AwaitOpen:
        // The opening may have settled inside step, before this flag was set; asking isOpening
        // avoids waiting for a signal that has already been given.
        pending.AwaitingOpen = c.isOpening();
        break;
    }
}

void LinkWorker::scheduleNext()
{
    if (m_stop || m_runQueued)
        return;
    qint64 wait = -1;
    for (const Pending &p : m_pending) {
        // Pauses with 1000 and 400 ms left give 400. When all entries await the opening, wait
        // stays -1 and openSettled schedules the next run.
        if (!p.AwaitingOpen)
            wait = wait < 0 ? p.ReadyAt.remainingTime() : qMin(wait, p.ReadyAt.remainingTime());
    }
    if (wait == 0) {
        m_wake.stop();
        m_runQueued = true;
        QMetaObject::invokeMethod(this, &LinkWorker::runReady, Qt::QueuedConnection);
    } else if (wait > 0) {
        m_wake.start(int(wait));
    }
}
