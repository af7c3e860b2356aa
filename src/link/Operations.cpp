/*
 * Drives each kind of operation in steps over a channel that other operations may use in between.
 * step starts the operation's clock once, puts its deadline on the channel and turns to the code
 * for its kind; the value returned tells the caller to finish, to pause or to wait for the
 * opening. Connecting and sending answers keep their place in m_phase from step to step, while the
 * other kinds end within one step. What is learned gathers in m_result, which the callbacks in
 * events also show before the end.
 */
#include "link/Operations.h"

#include "codec/Fields.h"
#include "codec/Fingerprint.h"
#include "link/TestRequest.h"
#include "link/Transport.h"
#include "quiz/RunRules.h"

namespace {
// The overall bound of each operation, from its first step; negative: none.
int limitOf(LinkOperation operation)
{
    switch (operation) {
    case opConnect:
        // Connecting goes on until a server answers and has a Test, so a bound would end it too
        // early.
        return -1;
    case opRequestTest:
        return TestReplyLimitMs;
    case opSendAnswers:
        return DeliveryLimitMs;
    default:
        return ExchangeLimitMs;
    }
}

const QString TestAvailableWord = QStringLiteral("TESTDISP");

// The phases of connecting.
enum { Start, Open, Greet, Show, Poll, Polled };
} // namespace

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
    // Kept in the result as well as in the line, so what is reported matches what was sent.
    m_result.ProgressPercent = quint8(ProgressPercent(m_snapshot.ClosedCount, m_snapshot.QuestionCount));
    // The name is cleaned because a "#" in it would move the percentage to another field: "Ann#2"
    // goes out as "Ann 2".
    return lineOf({QStringLiteral("READYTEST"), LineFieldOf(m_snapshot.StudentName),
                   QString::number(m_result.ProgressPercent)});
}

void OperationRun::startClock(const Channel &channel)
{
    // The limit runs from the first step, so time spent waiting behind other operations is not
    // counted, and later steps do not extend it.
    if (m_started)
        return;
    m_started = true;
    const int limit = limitOf(m_result.Operation);
    m_deadlineMs = limit < 0 ? -1 : channel.clockMs() + limit;
}

void OperationRun::sendAlone(Channel &channel, const QString &line)
{
    m_result.Sent = SendLine(channel, line);
    // No reply is read here, so a failed write is the one sign that the connection is gone.
    m_result.LinkDown = !m_result.Sent;
}

StepOutcome OperationRun::step(Channel &channel, const LinkEvents &events)
{
    startClock(channel);
    // Set again at each step, since another operation may have put its own deadline on the channel
    // meanwhile.
    channel.setDeadline(m_deadlineMs);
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
        sendAlone(channel, readyLine());
        return StepOutcome::Finished;
    case opStop:
        return stepStop(channel);
    case opProgress:
        r.ProgressPercent = quint8(ProgressPercent(m_snapshot.ClosedCount, m_snapshot.QuestionCount));
        sendAlone(channel, lineOf({QStringLiteral("ALIVE"), QString::number(r.ProgressPercent)}));
        return StepOutcome::Finished;
    case opKeepAlive:
        sendAlone(channel, lineOf({QStringLiteral("STILLALIVE")}));
        return StepOutcome::Finished;
    }
    return StepOutcome::Finished;
}

// Connects again every second for as long as it takes, then asks every second whether a Test is ready.
// A connection counts once the server has answered the greeting; one that ends while polling is opened
// again, the window told meanwhile that the workstation is not connected.
StepOutcome OperationRun::stepConnect(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    switch (m_phase) {
    case Start:
        channel.close();
        r.Connected = false;
        [[fallthrough]];
    case Open:
        // Retries come back to this phase, after the failed connection has been closed by the code
        // that gave it up.
        channel.open(m_snapshot.ServerIP, m_snapshot.ServerPort);
        m_phase = Greet;
        return StepOutcome::AwaitOpen;
    case Greet:
        // A step that comes while the opening is still under way must not greet yet.
        if (channel.isOpening())
            return StepOutcome::AwaitOpen;
        r.Outcome = GreetServer(channel, m_snapshot.ClientId);
        // Both tests are needed: the channel can be open although the greeting got no answer, and
        // it can have closed since.
        r.Connected = channel.isOpen() && r.Outcome != LinkOutcome::CannotConnect;
        if (!r.Connected)
            channel.close();
        m_phase = r.Connected ? Show : Open;
        // The pause spaces out the retries; after a success it also puts off Show to the next
        // step.
        return StepOutcome::Pause;
    case Show:
        r.TestReady = r.Outcome == LinkOutcome::OkTestAvailable;
        if (events.connectionShown)
            events.connectionShown(r);
        // The greeting already announced a Test, so there is nothing to poll for.
        if (r.TestReady)
            return StepOutcome::Finished;
        [[fallthrough]];
    case Poll: {
        r.Sent = SendLine(channel, lineOf({QStringLiteral("ASKIFREADYTEST")}));
        // A question that could not be written is treated as a failed reply, so both cases lead to
        // lostWhilePolling. A reply that is empty but not failed means no Test yet.
        const Reply reply = r.Sent ? AwaitOneOf(channel, {TestAvailableWord}, ReplyReadMs) : Reply{{}, true};
        if (reply.Failed)
            return lostWhilePolling(channel, events);
        r.TestReady = !reply.Line.isEmpty();
        // The answer is acted on after the pause, so a Test found here ends the operation one step
        // later.
        m_phase = Polled;
        return StepOutcome::Pause;
    }
    default: // Polled
        if (r.TestReady)
            return StepOutcome::Finished;
        m_phase = Poll;
        // The phase is Poll now, and that branch returns without calling step again, so the
        // recursion goes one level deep.
        return step(channel, events);
    }
}

StepOutcome OperationRun::lostWhilePolling(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    channel.close();
    r.Connected = false;
    r.TestReady = false;
    // Told before the first retry, so the window shows the loss while the reconnecting goes on.
    if (events.connectionShown)
        events.connectionShown(r);
    m_phase = Open;
    return StepOutcome::Pause;
}

// A new connection, at most two attempts a second apart, then the answers file and its receipt.
StepOutcome OperationRun::stepSendAnswers(Channel &channel, const LinkEvents &events)
{
    LinkResult &r = m_result;
    // These phases share m_phase with those of connecting; an operation keeps its kind, so the two
    // sets never mix.
    enum { Begin, Attempt, Greeting };
    switch (m_phase) {
    case Begin:
        channel.close();
        r.Connected = false;
        r.ConnectAttempt = 1;
        [[fallthrough]];
    case Attempt:
        // ConnectAttempt goes 1, 2, 3: it is raised after each greeting, and at 3 no further
        // opening is tried. A deadline that has passed also stops the retries.
        if (!r.Connected && r.ConnectAttempt < 3 && !channel.limitReached()) {
            if (events.attemptShown)
                events.attemptShown(r.ConnectAttempt);
            channel.open(m_snapshot.ServerIP, m_snapshot.ServerPort);
            m_phase = Greeting;
            return StepOutcome::AwaitOpen;
        }
        // Leaves the switch with or without a connection; the code below handles both and finishes
        // the operation.
        break;
    default: // Greeting
        if (channel.isOpening())
            return StepOutcome::AwaitOpen;
        r.Outcome = GreetServer(channel, m_snapshot.ClientId);
        ++r.ConnectAttempt;
        r.Connected = channel.isOpen();
        m_phase = Attempt;
        return StepOutcome::Pause;
    }
    // Stands when no connection was made, so the result then says not sent. Outcome is left with
    // what the greeting gave, not with how the file transfer ended.
    LinkOutcome sent = LinkOutcome::CannotSend;
    if (r.Connected) {
        QByteArray digest;
        sent = SendFileToServer(channel, m_snapshot.ClientId, m_snapshot.TestCode, QStringLiteral("SENDANSW"),
                                m_snapshot.AnswersFilePath, &digest);
        if (sent == LinkOutcome::Ok) {
            // Set before the receipt is awaited, so the result carries the fingerprint even when
            // the receipt is refused or lost.
            r.Fingerprint = FingerprintOfDigest(digest);
            const Reply receipt =
                AwaitOneOf(channel, {QStringLiteral("RECANSW"), QStringLiteral("ERROR")}, ReceiptLimitMs);
            r.Reply = receipt.Line;
            r.ReadFailed = receipt.Failed;
        }
    }
    // The file written whole is not enough: an "ERROR" reply or a missing receipt leaves Sent
    // false.
    r.Sent = r.Connected && sent == LinkOutcome::Ok && r.Reply == QLatin1String("RECANSW");
    r.LinkDown = !channel.isOpen();
    return StepOutcome::Finished;
}

// Leave to close is asked only while a Test runs. A server that cannot be asked (the line cannot be
// written, or the connection ends while waiting) is gone: nobody is left to refuse, so the close goes
// ahead, reported as a farewell that could not be said.
StepOutcome OperationRun::stepStop(Channel &channel)
{
    LinkResult &r = m_result;
    // With no Test running, or with the Test closed, nothing is asked and leave stands as granted.
    r.StopGranted = true;
    if (m_snapshot.CurrentQuestion != 0 && !m_snapshot.TestClosed) {
        const Reply reply = SendAndWaitReply(channel, lineOf({QStringLiteral("STOP")}), TestAvailableWord, 0,
                                             LeaveReplyLimitMs);
        r.Reply = reply.Line;
        r.ReadFailed = reply.Failed;
        r.LinkDown = !channel.isOpen();
        // While the connection is still open, anything but a reply of exactly "STOP" refuses the
        // close; a lost connection grants it.
        r.StopGranted = r.LinkDown || (!reply.Failed && reply.Line == QLatin1String("STOP"));
    }
    // After a refusal no farewell is said, because the client goes on working over this
    // connection.
    if (r.StopGranted && m_snapshot.LinkConnected)
        r.Outcome = r.LinkDown ? LinkOutcome::AlreadyDisconnected
                               : DisconnectFromServer(channel, m_snapshot.ClientId);
    // Looked at again because the farewell may itself have ended the connection.
    r.LinkDown = r.LinkDown || !channel.isOpen();
    return StepOutcome::Finished;
}

StepOutcome OperationRun::stepClearFiles(Channel &channel)
{
    LinkResult &r = m_result;
    const Reply reply =
        SendAndWaitReply(channel, lineOf({QStringLiteral("CLEAR")}), TestAvailableWord, 0, LeaveReplyLimitMs);
    r.Reply = reply.Line;
    r.ReadFailed = reply.Failed;
    // Unlike the leave to close, a lost connection grants nothing here: clearing needs the
    // server's explicit "CLEAR".
    r.ClearGranted = !reply.Failed && reply.Line == QLatin1String("CLEAR");
    r.LinkDown = !channel.isOpen();
    return StepOutcome::Finished;
}
