// One headless client on the whole road against a teacher's server: its own ServerLink (the link thread
// and socket the window uses), each operation asked as the window asks it, once the one before has ended:
// connect with the greeting, request the Test, report progress and keep alive, send the answers, say
// goodbye. No window: the answers are saved with the quiz library straight after the Test arrives.
#pragma once

#include "link/ServerLink.h"

#include <QByteArrayList>
#include <QElapsedTimer>

#include <functional>

struct RoadSetup {
    QString ClientId;
    QString WorkFolder; // ends with '/'; made when missing
    quint16 ServerPort = 0;
};

class RoadClient
{
public:
    // ended runs once, on the thread that made the client, when the road is over whichever way.
    RoadClient(const RoadSetup &setup, std::function<void()> ended);

    void start();

    bool isOver() const { return m_over; }
    // Empty when every operation ended as it should; else what went wrong first.
    QString failure() const;
    qint64 elapsedMs() const { return m_elapsedMs; }
    // The server's receipt of the answers came within the link's wait for it.
    bool receiptSeen() const { return m_receiptSeen; }
    const QString &clientId() const { return m_snapshot.ClientId; }
    const QString &testFilePath() const { return m_testFilePath; }
    const QString &answersFilePath() const { return m_snapshot.AnswersFilePath; }
    // The lines the server must have received from this client, CONN aside.
    const QByteArrayList &linesSent() const { return m_linesSent; }

private:
    void finished(const LinkResult &result);
    void received(const LinkResult &result);
    void reportAndDeliver();
    void lineSent(const QString &fields);
    void end(const QString &failure);

    ServerLink m_link{TcpChannels()};
    LinkSnapshot m_snapshot;
    std::function<void()> m_ended;
    QElapsedTimer m_clock;
    qint64 m_elapsedMs = 0;
    bool m_over = false;
    bool m_receiptSeen = false;
    QString m_failure;
    LinkOperation m_last = opConnect; // the operation under way, for a road that never ends
    QString m_testFilePath;
    QByteArrayList m_linesSent;
};
