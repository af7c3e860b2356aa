// One client connection of the teacher's server as a plain state machine: bytes in, the bytes to send and
// printable events out. No sockets and no clocks, so it is driven the same by the server and by tests; when
// a reply is to be held back or trickled, the session only says so and the connection does the timing.
#pragma once

#include "AnswerStore.h"
#include "FaultPlan.h"
#include "LineFramer.h"
#include "SessionOutput.h"

#include <QStringList>

#include <functional>

struct ServedTest {
    QByteArray bytes;
    QString code;
};

// What every connection shares: the Test, the answers folder and the server's choices.
struct TeacherContext {
    ServedTest test;
    AnswerStore store;
    bool denyStop = false;
    bool denyClear = false;
    std::function<bool()> testAvailable;
    FaultPlan faults;
    bool badTestSizeSent = false; // the wrong size goes to the first Test request of the whole server
};

class TeacherSession
{
public:
    // Largest answers file accepted; a larger announcement closes the connection.
    static constexpr qint64 MaxAnswersBytes = 64 * 1024 * 1024;
    // Largest Test handed out: the client reads its size as a 32-bit signed number.
    static constexpr qint64 MaxTestBytes = 0x7fffffff;

    explicit TeacherSession(TeacherContext &context) : m_context(context) {}

    // What happens as the connection is accepted.
    SessionOutput open();
    SessionOutput feed(const QByteArray &bytes);
    // Called about once a second: the unsolicited TESTDISP of a second Test, once the client is ready.
    SessionOutput tick();

private:
    enum class Stage { Lines, AnswersCount, AnswersBytes, Closed };

    struct PendingAnswers {
        QString clientId;
        QString testCode;
        qint64 size = 0;
        QByteArray bytes;
    };

    bool step(SessionOutput &out);
    bool readLine(SessionOutput &out);
    bool readAnswersCount(SessionOutput &out);
    bool readAnswersBytes(SessionOutput &out);
    void answer(const QStringList &fields, SessionOutput &out);
    QString plainReply(const QString &word) const;
    qint64 replyDelayMs(const QString &word) const;
    void sendTest(SessionOutput &out);
    QString testSizeText(SessionOutput &out);
    QString testCode(SessionOutput &out);
    void sendLine(const QString &text, SessionOutput &out, qint64 delayMs = 0);
    void beginAnswers(const QStringList &fields, SessionOutput &out);
    void finishAnswers(SessionOutput &out);
    void closeWith(const QString &reason, SessionOutput &out, const QString &kind = QStringLiteral("CLOSE"));

    TeacherContext &m_context;
    LineFramer m_framer;
    Stage m_stage = Stage::Lines;
    PendingAnswers m_pending;
    bool m_ready = false; // the client has sent READYTEST
    int m_garbageSent = 0;
};

// The received text made safe to print on one line: invalid UTF-8 becomes U+FFFD, control characters and
// the backslash are written as \xNN, so a line cannot forge another one or steer the terminal.
QString PrintableText(const QByteArray &raw);
