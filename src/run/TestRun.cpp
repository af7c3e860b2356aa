/*
 * Drives a Test from question to question, keeping the client and Test records current and
 * announcing by signals what is to be shown or sent. start asks for the first open question, enter
 * starts its timing, and close records the outcome, saves, then asks for the next question or
 * finishes. Meanwhile tick counts the time and can expire a question or the whole Test. Once
 * m_over is set questionOpen is false, so answerPressed and close do nothing until start runs
 * again.
 */
#include "run/TestRun.h"

#include "quiz/RunRules.h"
#include "quiz/Scoring.h"
#include "quiz/TestState.h"
#include "shell/ClientState.h"

#include <algorithm>

TestRun::TestRun(ClientState &client, TestState &test, RunTimers &timers, RunSaving saving, QObject *parent)
    : QObject(parent), m_client(client), m_test(test), m_saving(std::move(saving)),
      m_clock(timers.make(RunTimerKind::Second, [this] { tick(); })),
      m_answerDelay(timers.make(RunTimerKind::AnswerDelay,
                                [this] {
                                    // RunTimers makes repeating timers; stopping at the first
                                    // firing gives one signal for each start.
                                    m_answerDelay->stop();
                                    Q_EMIT answerDelayOver();
                                })),
      m_timesSave(timers.make(RunTimerKind::TimesSave,
                              [this] {
                                  if (m_test.Model.Effective.TimeLimited)
                                      m_saving.Times();
                              })),
      m_keepAlive(timers.make(RunTimerKind::KeepAlive, [this] { Q_EMIT keepAliveDue(); }))
{
}

TestRun::~TestRun() = default;

void TestRun::start(int startSlot, bool withServer)
{
    const int n = m_test.Model.Counts.QuestionCount;
    m_over = false;
    m_panelUp = false;
    m_openMessages = 0;
    m_retryExpiry = false;
    m_client.ClosedCount = quint8(ClosedQuestionCount(m_test.States, n));
    m_client.TestClosed = 0;
    m_client.CurrentExpired = 0;
    const int first = StartSlot(m_test.States, n, startSlot);
    m_client.CurrentQuestion = quint8(first);
    if (withServer) {
        m_timesSave->start();
        m_keepAlive->start();
    }
    if (first != 0) {
        Q_EMIT questionDue(first);
        return;
    }
    // No question open (a Test without questions): the Test ends as it starts, and with a server its
    // empty answers are delivered like any others.
    m_client.TestClosed = 1;
    if (!m_saving.Answers()) {
        Q_EMIT answersNotSaved();
        return;
    }
    finish();
}

void TestRun::enter(int slot)
{
    m_client.CurrentQuestion = quint8(slot);
    // Numbers each showing, so that a message opened on slot 3 is out of date once the student has
    // left slot 3 and come back to it.
    ++m_showing;
    if (!questionOpen())
        return;
    m_answerDelay->start();
    // The clock runs on from question to question: restarting it would drop the second under way.
    if (!m_test.Model.Effective.TimeLimited)
        m_clock->stop();
    else if (!m_clock->isActive())
        m_clock->start();
}

bool TestRun::answerPressed()
{
    if (!questionOpen())
        return false;
    const QuestionState &entry = m_test.States[m_client.CurrentQuestion];
    // Time is up only beyond the limit: with a limit of 60000 ms, 60000 elapsed is still in time
    // and 60001 is not.
    m_client.CurrentExpired = m_test.Model.Effective.TimeLimited && entry.ElapsedMs > entry.LimitMs ? 1 : 0;
    m_panelUp = true;
    return true;
}

TestRun::PanelStep TestRun::panelAnswered(int tag, bool keywordsMissing)
{
    // Checked before m_panelUp is cleared: after expiry, tag -1 cannot put the panel away, and the
    // strip stays blocked until another tag arrives.
    if (tag == -1 && m_client.CurrentExpired && m_panelUp && questionOpen())
        return PanelStep::StaysOpen;
    m_panelUp = false;
    if (tag == -1 || !questionOpen())
        return PanelStep::Nothing;
    if (tag == 1)
        return PanelStep::Skip;
    if (!keywordsMissing)
        return PanelStep::Confirm;
    // Missing keywords can only be asked about while time remains; after expiry the student is
    // just told.
    return m_client.CurrentExpired ? PanelStep::TellTimeUp : PanelStep::AskMissingKeywords;
}

bool TestRun::confirmTakesTypedKeywords(int tag) const
{
    return tag == 0 && m_client.CurrentExpired && questionOpen();
}

void TestRun::close(quint8 outcome)
{
    // This checks the run and the slot range, not the Closed flag, so the same question can be
    // closed again after a failed save. questionClosed is then emitted again too.
    if (!questionOpen())
        return;
    const int n = m_test.Model.Counts.QuestionCount;
    const int current = m_client.CurrentQuestion;
    QuestionState &entry = m_test.States[current];
    entry.Outcome = outcome;
    entry.Closed = 1;
    // Counted from the records: closing again after a failed save counts the question once.
    m_client.ClosedCount = quint8(ClosedQuestionCount(m_test.States, n));
    Q_EMIT questionClosed(current, outcome);
    const int next = NextOpenSlot(m_test.States, n);
    // NextOpenSlot gives 0 when no question is left, so closing the last one marks the Test closed
    // before its answers are saved.
    m_client.TestClosed = next == 0 ? 1 : 0;
    if (!m_saving.Answers()) {
        Q_EMIT answersNotSaved();
        return;
    }
    // The figure taken after the count, once the closing is saved: the last question reports 100.
    if (!m_client.NoServerSession)
        Q_EMIT progressReported(ProgressPercent(m_client.ClosedCount, n));
    if (next != 0)
        Q_EMIT questionDue(next);
    else
        finish();
}

// Each call needs a matching messageAnswered, since stripFree stays false while the count is above
// 0. The ticket records the situation the message was opened in, for stillOn to compare later.
TestRun::Ticket TestRun::messageOpened()
{
    ++m_openMessages;
    return {m_client.CurrentQuestion, m_showing, m_client.CurrentExpired != 0};
}

bool TestRun::messageAnswered(const Ticket &ticket)
{
    m_openMessages = std::max(0, m_openMessages - 1); // a new run starts from 0
    return stillOn(ticket);
}

bool TestRun::stillOn(const Ticket &ticket) const
{
    // questionOpen comes first, so the slot is known to be in range before States is indexed. If
    // time ran out while the message was up, its answer no longer counts; a message opened after
    // expiry stays valid.
    return questionOpen() && !m_client.TestClosed && m_client.CurrentQuestion == ticket.Slot &&
           m_showing == ticket.Showing && !m_test.States[ticket.Slot].Closed &&
           (ticket.Expired || !m_client.CurrentExpired);
}

// Acts only after a failed save at whole-Test expiry. Restarting the clock is the retry: a tick
// that still finds the time up leads back to expireWholeTest. The flag is cleared on the way, so a
// second call does nothing.
void TestRun::saveNoticeClosed()
{
    // One message at a time: the next attempt comes once the student has closed it.
    if (std::exchange(m_retryExpiry, false) && !m_over)
        m_clock->start();
}

// finish leaves this timer running, so the keep-alive signal goes on after the Test ends until
// this is called.
void TestRun::stopKeepAlive()
{
    m_keepAlive->stop();
}

bool TestRun::questionOpen() const
{
    const int current = m_client.CurrentQuestion;
    // Slot 0 means no current question; entry 0 of the States is not a question's record.
    return !m_over && current >= 1 && current <= m_test.Model.Counts.QuestionCount;
}

bool TestRun::stripFree() const
{
    return m_test.Model.Header.FreeNavigation && !m_panelUp && m_openMessages == 0;
}

void TestRun::tick()
{
    if (!questionOpen()) {
        m_clock->stop();
        return;
    }
    const Timing &timing = m_test.Model.Effective;
    const QuestionState &entry = m_test.States[TimedEntry(timing, m_client.CurrentQuestion)];
    // Copied before AccountSecond updates the record entry refers to, so that PassedNotice can
    // compare the time before and after this second.
    const qint32 elapsedBefore = entry.ElapsedMs;
    const TickOutcome tick = AccountSecond(m_test.States, timing, m_client.CurrentQuestion);
    m_client.CurrentExpired = tick.Expired;
    m_client.LastMinute = tick.LastMinute;
    if (tick.Expired) {
        m_clock->stop();
        // A question's own expiry only raises the panel; the clock then rests until enter starts
        // it again.
        if (!timing.WholeTestTiming) {
            m_panelUp = true;
            Q_EMIT questionExpired();
        } else {
            expireWholeTest();
        }
        return;
    }
    Q_EMIT secondCounted();
    if (const TimeNotice notice = PassedNotice(entry, elapsedBefore, timing.WholeTestTiming);
        notice != TimeNotice::None)
        Q_EMIT timeNoticeDue(notice);
    if (m_client.LastMinute && timing.WholeTestTiming && !m_client.LastMinuteWarned) {
        m_client.LastMinuteWarned = 1;
        Q_EMIT lastMinuteReached();
    }
}

// The example Test just ends; a Test from a server closes every question and is saved first.
void TestRun::expireWholeTest()
{
    if (m_client.NoServerSession) {
        finish();
        return;
    }
    m_client.TestClosed = 1;
    // Outcome is left alone, so questions confirmed earlier still score and the others count as
    // skipped.
    for (int i = 1; i <= m_test.Model.Counts.QuestionCount; ++i)
        m_test.States[i].Closed = 1;
    if (m_saving.Answers()) {
        finish();
        return;
    }
    // Set before the signal, because a listener may show the notice and call saveNoticeClosed
    // before the emit returns.
    m_retryExpiry = true;
    Q_EMIT answersNotSaved();
}

void TestRun::finish()
{
    if (m_over)
        return;
    // Set before the signals, so a listener calling back finds the run ended. The result is
    // computed before finished goes out, and delivery is requested last.
    m_over = true;
    m_clock->stop();
    m_timesSave->stop();
    m_test.Result = EvaluateTest(m_test.Model, m_test.States, m_test.Answers);
    Q_EMIT finished();
    if (!m_client.NoServerSession)
        Q_EMIT deliveryRequested();
}
