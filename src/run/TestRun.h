// The rules of a running Test, without widgets: the question on screen and the one that comes next,
// the clocks (the Test's second, the Answer button's delay, the times file, the keep-alive), expiry
// of a question and of the whole Test, the confirm/skip panel and the messages about a question, the
// progress and the end of the Test. It works on the client's run fields and the Test in hand, writes
// through RunSaving and scores through quiz; the window shows what its signals report and forwards
// what the student does. Its timers come from a RunTimers, so tests run it on simulated time.
#pragma once

#include "quiz/RunRules.h"
#include "run/RunSaving.h"
#include "run/RunTimers.h"

#include <QObject>

#include <memory>

class TestRun : public QObject
{
    Q_OBJECT

public:
    // A question as it stood when a message about it was opened.
    struct Ticket {
        int Slot = 0;
        quint32 Showing = 0;
        bool Expired = false;
    };

    // What follows an answer of the confirm/skip panel.
    enum class PanelStep {
        StaysOpen,          // Cancel on an expired question: it must be confirmed or skipped
        Nothing,            // cancelled, or no question open any more
        Confirm,            // close(1)
        Skip,               // close(0)
        AskMissingKeywords, // a keyword was not inserted: the student may go back (OK or Cancel)
        TellTimeUp,         // a keyword was not inserted and the time is over: close(1) on OK
    };

    TestRun(ClientState &client, TestState &test, RunTimers &timers, RunSaving saving,
            QObject *parent = nullptr);
    ~TestRun() override;

    // Starts the Test at startSlot, or at the lowest open question when startSlot is outside the
    // Test; with a server the times file and the keep-alive run too. With no open question the Test
    // ends at once.
    void start(int startSlot, bool withServer);
    // The question of slot is now on screen: its time counts from here on.
    void enter(int slot);
    // The student pressed Answer: the panel opens, in its expired form when the question's time is over.
    bool answerPressed();
    // The panel's button: 0 Validate, 1 Skip, -1 Cancel. keywordsMissing: a gap of a confirmed
    // completion question has no keyword. The panel closes unless it StaysOpen; the caller closes the
    // question as the step says, once the panel is off the screen.
    PanelStep panelAnswered(int tag, bool keywordsMissing);
    // Validate (tag 0) once the question's time is over takes the keywords typed but not inserted: the
    // student, asked to confirm, can no longer go back to press Insert. With time left Insert alone
    // acquires them, and the student is warned of those missing.
    bool confirmTakesTypedKeywords(int tag) const;
    // Closes the question on screen, confirmed (1) or skipped (0), saves, and moves on or ends.
    void close(quint8 outcome);
    // A message about the question on screen opens: the strip waits until it is answered.
    Ticket messageOpened();
    // The message was answered: true when the same showing of its question is still on screen, open,
    // the run not over, and its time not run out since the message opened.
    bool messageAnswered(const Ticket &ticket);
    // The student closed the message that the answers could not be saved: after an expiry of the
    // whole Test the next second tries again.
    void saveNoticeClosed();
    void stopKeepAlive();

    // A question 1 … QuestionCount is on screen and the Test is not over.
    bool questionOpen() const;
    // The student may choose another question: free navigation, nothing waiting for an answer.
    bool stripFree() const;
    bool panelUp() const { return m_panelUp; }
    bool clockRunning() const { return m_clock->isActive(); }
    bool timesSaving() const { return m_timesSave->isActive(); }
    bool keepAliveRunning() const { return m_keepAlive->isActive(); }

Q_SIGNALS:
    void questionDue(int slot);            // this question is to be shown next
    void answerDelayOver();                // the Answer button may be used
    void secondCounted();                  // the time left changed
    void lastMinuteReached();              // whole-Test timing: one minute left, said once a session
    void timeNoticeDue(TimeNotice notice); // a threshold of the time left was passed (never every second)
    void questionExpired();                // the confirm/skip panel opens in its expired form
    void questionClosed(int slot, int outcome);
    void answersNotSaved();             // the answers file could not be written
    void progressReported(int percent); // a Test from a server: the share of closed questions
    void finished();                    // the Test is over and scored
    void deliveryRequested();           // a Test from a server: its answers go to the server, once
    void keepAliveDue();

private:
    void tick();
    void expireWholeTest();
    void finish();
    bool stillOn(const Ticket &ticket) const;

    ClientState &m_client;
    TestState &m_test;
    RunSaving m_saving;
    std::unique_ptr<RunTimer> m_clock;
    std::unique_ptr<RunTimer> m_answerDelay;
    std::unique_ptr<RunTimer> m_timesSave;
    std::unique_ptr<RunTimer> m_keepAlive;
    quint32 m_showing = 0; // counts the showings of questions, so a message knows its own
    bool m_over = false;   // the Test was scored: nothing on it can change any more
    bool m_panelUp = false;
    int m_openMessages = 0;
    bool m_retryExpiry = false; // the whole Test ran out but its answers are not saved yet
};
