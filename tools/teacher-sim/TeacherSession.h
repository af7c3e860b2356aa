// One client connection of the teacher's server as a plain state machine: bytes in, reply bytes and
// printable events out. No sockets, so it is driven the same by the server and by tests.
#pragma once

#include "AnswerStore.h"
#include "LineFramer.h"

#include <QList>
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
};

// One thing worth printing: a kind ("RECV", "SEND", "STORED", "REFUSED", "CLOSE") and its text.
struct SessionEvent {
    QString kind;
    QString text;
};

struct SessionOutput {
    QByteArray reply;
    QList<SessionEvent> events;
    bool close = false; // write the reply, then close the connection
};

class TeacherSession
{
public:
    // Largest answers file accepted; a larger announcement closes the connection.
    static constexpr qint64 MaxAnswersBytes = 64 * 1024 * 1024;

    explicit TeacherSession(const TeacherContext &context) : m_context(context) {}

    SessionOutput feed(const QByteArray &bytes);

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
    void sendTest(SessionOutput &out);
    void sendLine(const QString &text, SessionOutput &out);
    void beginAnswers(const QStringList &fields, SessionOutput &out);
    void finishAnswers(SessionOutput &out);
    void closeWith(const QString &reason, SessionOutput &out);

    const TeacherContext &m_context;
    LineFramer m_framer;
    Stage m_stage = Stage::Lines;
    PendingAnswers m_pending;
};

// The received text made safe to print on one line: invalid UTF-8 becomes U+FFFD, control characters and
// the backslash are written as \xNN, so a line cannot forge another one or steer the terminal.
QString PrintableText(const QByteArray &raw);

// A reply line as written on the wire, CR LF included.
QByteArray ReplyLine(const QString &text);
