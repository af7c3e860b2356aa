// Sends what a connection's session decided, in the order decided: each write held back or trickled as
// asked, on timers, so the event loop never blocks and a later reply never overtakes an earlier one.
#pragma once

#include "SessionOutput.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class QTcpSocket;

class ConnectionWriter : public QObject
{
    Q_OBJECT

public:
    using Printer = std::function<void(const SessionEvent &event)>;

    // Writes waiting beyond this close the connection: a client cannot make the server hoard replies.
    static constexpr qsizetype MaxWaitingWrites = 1024;

    // Lives as long as the socket, its parent.
    ConnectionWriter(QTcpSocket *socket, Printer print);

    // Prints the session's events at once and sends its writes in turn; closes the connection after the
    // last write when the session asks for it.
    void take(const SessionOutput &out);
    bool idle() const { return m_waiting.empty(); }
    // The connection went away: nothing more is sent, and what was still waiting is printed as unsent.
    void drop();

private:
    struct Waiting {
        Outgoing write;
        QDeadlineTimer due;
        qsizetype written = 0;
        bool started = false; // its events printed, its bytes begun
    };

    // False when the connection was closed instead, as too many writes were waiting.
    bool queue(const Outgoing &write);
    void pump();
    // False when the write has to wait for the timer.
    bool advance(Waiting &next);

    QTcpSocket *m_socket;
    Printer m_print;
    std::deque<Waiting> m_waiting;
    QTimer m_timer;
    bool m_closeWhenDone = false;
};
