/*
 * Drives one client through its exchange as a chain of callbacks. Once started, each result from
 * the link reaches finished(), which either asks for the next operation or ends the road. The one
 * snapshot passed with every request is filled in as results arrive, so a field has to be set
 * before the request that needs it. Alongside, the protocol lines are recorded for a later
 * comparison with what the server printed.
 */
#include "RoadClient.h"

#include "link/Transport.h"
#include "quiz/AnswerFiles.h"

#include <QDir>

namespace {

QString operationName(LinkOperation operation)
{
    // Indexed by the operation's numeric value, so the order here must follow LinkOperation.
    static const char *const names[] = {"connect",      "Test request", "answers",  "clear files",
                                        "Test restart", "stop",         "progress", "keep-alive"};
    return QString::fromLatin1(names[operation]);
}

} // namespace

RoadClient::RoadClient(const RoadSetup &setup, std::function<void()> ended) : m_ended(std::move(ended))
{
    QDir().mkpath(setup.WorkFolder);
    m_snapshot.ClientId = setup.ClientId;
    m_snapshot.StudentName = QStringLiteral("STUDENT ") + setup.ClientId;
    m_snapshot.ServerIP = QStringLiteral("127.0.0.1");
    m_snapshot.ServerPort = setup.ServerPort;
    m_snapshot.WorkFolder = setup.WorkFolder;
    m_snapshot.TestNotReadableText = QStringLiteral("Test file unreadable");
    m_snapshot.TestNotReceivedText = QStringLiteral("Test file not received");
    // With m_link as context object, both lambdas run on the thread m_link lives in, whichever
    // thread emits the signal.
    QObject::connect(&m_link, &ServerLink::operationFinished, &m_link,
                     [this](const LinkResult &r) { finished(r); });
    QObject::connect(&m_link, &ServerLink::testNotice, &m_link, [this](const LinkResult &) {
        end(QStringLiteral("the Test request ended with a notice"));
    });
}

void RoadClient::start()
{
    m_clock.start();
    m_link.ask(opConnect, m_snapshot);
}

QString RoadClient::failure() const
{
    if (!m_over)
        return QStringLiteral("no end in time, during: ") + operationName(m_last);
    return m_failure;
}

void RoadClient::finished(const LinkResult &r)
{
    // After a failure, operations already queued can still deliver results; dropping them keeps
    // them from calling m_ended again.
    if (m_over)
        return;
    switch (r.Operation) {
    case opConnect:
        if (!r.Connected || !r.TestReady)
            return end(QStringLiteral("connected without a Test ready: ") + LinkOutcomeName(r.Outcome));
        m_last = opRequestTest;
        m_link.ask(opRequestTest, m_snapshot);
        return;
    case opRequestTest:
        return received(r);
    // Progress and keep-alive results only record their line, because reportAndDeliver() has
    // already queued what follows.
    case opProgress:
        return lineSent(QStringLiteral("ALIVE#") + QString::number(r.ProgressPercent));
    case opKeepAlive:
        return lineSent(QStringLiteral("STILLALIVE"));
    case opSendAnswers:
        // Without the receipt in time the window shows the Test code and the student still closes it:
        // whether the answers arrived is for the server's folder to tell.
        if (!r.Connected)
            return end(QStringLiteral("answers not sent: ") + LinkOutcomeName(r.Outcome));
        m_receiptSeen = r.Sent;
        m_last = opStop;
        m_link.ask(opStop, m_snapshot);
        return;
    case opStop:
        if (!r.StopGranted || r.Outcome != LinkOutcome::Ok)
            return end(QStringLiteral("farewell not sent: ") + LinkOutcomeName(r.Outcome));
        // Recorded before end(), whose callback may already read the lines.
        lineSent(QStringLiteral("DISCONN"));
        return end({});
    default:
        return end(QStringLiteral("unexpected operation: ") + operationName(r.Operation));
    }
}

// The answers are saved as the Test screen saves them after a question, with this client's name and id.
void RoadClient::received(const LinkResult &r)
{
    // Must come first: r.Test is dereferenced below.
    if (!r.Test || !r.Sent)
        return end(QStringLiteral("Test received without its model or READYTEST"));
    lineSent(QStringLiteral("READYTEST#%1#%2").arg(m_snapshot.StudentName).arg(r.ProgressPercent));
    m_testFilePath = r.TestFilePath;
    m_snapshot.TestCode = r.TestCode;
    m_snapshot.AnswersFilePath = r.AnswersFilePath;
    m_snapshot.QuestionCount = r.Test->Model.Counts.QuestionCount;
    // The question count is narrowed to one byte, so it holds up to 255 questions.
    const AnswerFileHeader header{1,
                                  quint8(m_snapshot.QuestionCount),
                                  {},
                                  r.Test->Model.Header.TestTag,
                                  m_snapshot.StudentName,
                                  m_snapshot.ClientId};
    if (!SaveAnswers(m_snapshot.AnswersFilePath, header, r.Test->Answers, r.Test->States))
        return end(QStringLiteral("answers file not saved"));
    reportAndDeliver();
}

// Progress after the first question, half-way and at the end, with a keep-alive in between, then the
// answers: asked together, they run in the order asked.
void RoadClient::reportAndDeliver()
{
    const int count = m_snapshot.QuestionCount;
    m_snapshot.LinkConnected = true;
    // With 5 questions this reports 1, 3 and 5 closed, with 2, 4 and 5 as current; qMin keeps the
    // last within the Test. With 1 question, all three reports say 1, each followed by a
    // keep-alive.
    for (const int closed : {1, (count + 1) / 2, count}) {
        m_snapshot.ClosedCount = closed;
        m_snapshot.CurrentQuestion = qMin(closed + 1, count);
        m_link.ask(opProgress, m_snapshot);
        if (closed == 1)
            m_link.ask(opKeepAlive, m_snapshot);
    }
    m_snapshot.TestClosed = true;
    // Set while the progress reports are still queued, so a road that stalls among them is also
    // reported as stopped at the answers.
    m_last = opSendAnswers;
    m_link.ask(opSendAnswers, m_snapshot);
}

// Sends nothing: it stores the expected line without its line ending, such as M0000001#STILLALIVE.
void RoadClient::lineSent(const QString &fields)
{
    m_linesSent.append((m_snapshot.ClientId + QLatin1Char('#') + fields).toUtf8());
}

void RoadClient::end(const QString &failure)
{
    m_over = true;
    m_failure = failure;
    m_elapsedMs = m_clock.elapsed();
    // Called last, so the callback finds the result complete. It runs inside the handling of a
    // link signal, so it must not destroy this client.
    m_ended();
}
