// The eight operations of the server link, each run in steps over a Channel. A step never sleeps:
// where an operation pauses (between connection attempts, between polls) the step ends with Pause and
// the next one runs a second later, so whatever else was asked meanwhile can run in between. Each
// exchange (a line and the reply to it) lies within one step, so lines of two operations never mix.
#pragma once

#include "Channel.h"
#include "LinkTypes.h"

// The pause between connection attempts and between polls.
inline constexpr int PauseMs = 1000;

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
    const LinkResult &result() const { return m_result; }
    // False when the operation ended with a notice instead of its result.
    bool dispatches() const { return m_result.Notice == TestNotice::None; }

private:
    StepOutcome stepConnect(Channel &channel, const LinkEvents &events);
    StepOutcome stepSendAnswers(Channel &channel, const LinkEvents &events);
    StepOutcome stepStop(Channel &channel);
    StepOutcome stepClearFiles(Channel &channel);
    QString lineOf(const QStringList &fields) const;
    QString readyLine();

    LinkSnapshot m_snapshot;
    LinkResult m_result;
    int m_phase = 0;
};
