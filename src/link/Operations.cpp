#include "Operations.h"

#include "Fields.h"
#include "RunRules.h"
#include "TestRequest.h"
#include "Transport.h"

OperationRun::OperationRun(LinkOperation operation, LinkSnapshot snapshot) : m_snapshot(std::move(snapshot))
{
    m_result.Operation = operation;
}

QString OperationRun::lineOf(const QStringList &fields) const
{
    return JoinFields(m_snapshot.ClientId, fields);
}

QString OperationRun::readyLine()
{
    m_result.ProgressPercent = quint8(ProgressPercent(m_snapshot.ClosedCount, m_snapshot.QuestionCount));
    return lineOf({QStringLiteral("READYTEST"), LineFieldOf(m_snapshot.StudentName),
                   QString::number(m_result.ProgressPercent)});
}

StepOutcome OperationRun::step(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    switch (r.Operation) {
    case opConnect:
        return stepConnect(channel, events);
    case opRequestTest:
        RequestTest(channel, m_snapshot, r, readyLine(), events);
        return StepOutcome::Finished;
    case opSendAnswers:
        return stepSendAnswers(channel, events);
    case opClearFiles:
        return stepClearFiles(channel);
    case opRestartTest:
        SendLine(channel, readyLine());
        return StepOutcome::Finished;
    case opStop:
        return stepStop(channel);
    case opProgress:
        r.ProgressPercent = quint8(ProgressPercent(m_snapshot.ClosedCount, m_snapshot.QuestionCount));
        SendLine(channel, lineOf({QStringLiteral("ALIVE"), QString::number(r.ProgressPercent)}));
        return StepOutcome::Finished;
    case opKeepAlive:
        SendLine(channel, lineOf({QStringLiteral("STILLALIVE")}));
        return StepOutcome::Finished;
    }
    return StepOutcome::Finished;
}

// Connects again every second for as long as it takes, then asks every second whether a Test is ready.
StepOutcome OperationRun::stepConnect(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    enum { Start, Open, Greet, Show, Poll, Polled };
    switch (m_phase) {
    case Start:
        channel.close();
        r.Connected = false;
        [[fallthrough]];
    case Open:
        channel.open(m_snapshot.ServerIP, m_snapshot.ServerPort);
        m_phase = Greet;
        return StepOutcome::AwaitOpen;
    case Greet:
        if (channel.isOpening())
            return StepOutcome::AwaitOpen;
        r.ConnResult = GreetServer(channel, m_snapshot.ClientId);
        r.Connected = channel.isOpen();
        m_phase = r.Connected ? Show : Open;
        return StepOutcome::Pause;
    case Show:
        r.TestReady = r.ConnResult == ResultOkTestAvailable;
        if (events.connectionShown)
            events.connectionShown(r);
        if (r.TestReady)
            return StepOutcome::Finished;
        [[fallthrough]];
    case Poll:
        r.Sent = SendLine(channel, lineOf({QStringLiteral("ASKIFREADYTEST")}));
        r.TestReady = ReadReplyLine(channel) == QLatin1String("TESTDISP");
        m_phase = Polled;
        return StepOutcome::Pause;
    default: // Polled
        if (r.TestReady)
            return StepOutcome::Finished;
        m_phase = Poll;
        return step(channel, events);
    }
}

// A new connection, at most two attempts a second apart, then the answers file and its receipt.
StepOutcome OperationRun::stepSendAnswers(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    enum { Start, Attempt, Greet };
    switch (m_phase) {
    case Start:
        channel.close();
        r.Connected = false;
        r.ConnectAttempt = 1;
        [[fallthrough]];
    case Attempt:
        if (!r.Connected && r.ConnectAttempt < 3) {
            if (events.attemptShown)
                events.attemptShown(r.ConnectAttempt);
            channel.open(m_snapshot.ServerIP, m_snapshot.ServerPort);
            m_phase = Greet;
            return StepOutcome::AwaitOpen;
        }
        break;
    default: // Greet
        if (channel.isOpening())
            return StepOutcome::AwaitOpen;
        r.ConnResult = GreetServer(channel, m_snapshot.ClientId);
        ++r.ConnectAttempt;
        r.Connected = channel.isOpen();
        m_phase = Attempt;
        return StepOutcome::Pause;
    }
    QString sent;
    if (r.Connected) {
        sent = SendFileToServer(channel, m_snapshot.ClientId, m_snapshot.TestCode, QStringLiteral("SENDANSW"),
                                m_snapshot.AnswersFilePath);
        if (sent == ResultOk)
            r.Reply = WaitReply(channel, QStringLiteral("TESTDISP"), 2);
    }
    r.Sent = r.Connected && sent == ResultOk && r.Reply == QLatin1String("RECANSW");
    return StepOutcome::Finished;
}

StepOutcome OperationRun::stepStop(Channel &channel)
{
    LinkResult &r = m_result;
    r.StopGranted = true;
    if (m_snapshot.CurrentQuestion != 0 && !m_snapshot.TestClosed) {
        const Reply reply = SendAndWaitReply(channel, lineOf({QStringLiteral("STOP")}), QString(), 2);
        r.Reply = reply.Line;
        r.ReadFailed = reply.Failed;
        r.StopGranted = !reply.Failed && reply.Line == QLatin1String("STOP");
    }
    if (r.StopGranted && m_snapshot.LinkConnected)
        r.ConnResult = DisconnectFromServer(channel, m_snapshot.ClientId);
    return StepOutcome::Finished;
}

StepOutcome OperationRun::stepClearFiles(Channel &channel)
{
    LinkResult &r = m_result;
    const Reply reply = SendAndWaitReply(channel, lineOf({QStringLiteral("CLEAR")}), QString(), 2);
    r.Reply = reply.Line;
    r.ReadFailed = reply.Failed;
    r.ClearGranted = !reply.Failed && reply.Line == QLatin1String("CLEAR");
    return StepOutcome::Finished;
}
