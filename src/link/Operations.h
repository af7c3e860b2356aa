// The eight operations of the server link, each run in steps over a Channel. A step never sleeps:
// where an operation pauses (between connection attempts, between polls) the step ends with Pause and
// the next one runs a second later, so whatever else was asked meanwhile can run in between. Each
// exchange (a line and the reply to it) lies within one step, so lines of two operations never mix.
#pragma once

#include "link/Channel.h"
#include "link/LinkTypes.h"

// The pause between connection attempts and between polls.
inline constexpr int PauseMs = 1000;
// The bounds of the operations as a whole, besides the limit of each read. Connecting has none: it
// tries again every second for as long as it takes, each attempt bounded. A Test request's bound
// grows with the Test's size once that is known (TestRequest.h).
inline constexpr int DeliveryLimitMs = 60000;
inline constexpr int ExchangeLimitMs = 8000; // clearing, stopping, and the lines that need no reply
// The server's leave to close or to clear the files, awaited past any TESTDISP: a loaded server may
// take more than a second to answer.
inline constexpr int LeaveReplyLimitMs = 5000;

enum class StepOutcome {
    Finished,  // the operation has ended
    Pause,     // run the next step after PauseMs
    AwaitOpen, // run the next step once the channel's opening has settled
};

class OperationRun
{
public:
    OperationRun(LinkOperation operation, LinkSnapshot snapshot);

    StepOutcome step(Channel &channel, const LinkEvents &events);
    LinkOperation operation() const { return m_result.Operation; }
    const LinkResult &result() const { return m_result; }
    // False when the operation ended with a notice instead of its result.
    bool dispatches() const { return m_result.Notice == TestNotice::None; }

private:
    void startClock(const Channel &channel);
    StepOutcome stepConnect(Channel &channel, const LinkEvents &events);
    StepOutcome lostWhilePolling(Channel &channel, const LinkEvents &events);
    // A line that needs no reply; a line that cannot be written means the connection is gone.
    void sendAlone(Channel &channel, const QString &line);
    StepOutcome stepSendAnswers(Channel &channel, const LinkEvents &events);
    StepOutcome stepStop(Channel &channel);
    StepOutcome stepClearFiles(Channel &channel);
    QString lineOf(const QStringList &fields) const;
    QString readyLine();

    LinkSnapshot m_snapshot;
    LinkResult m_result;
    int m_phase = 0;
    bool m_started = false;
    qint64 m_deadlineMs = -1;
};
