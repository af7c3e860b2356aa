// A connection to a server that lives in memory, for tests: the server is a function that answers every
// line the client writes by queueing pieces of bytes. Each piece arrives whole in one receive, so a test
// decides exactly how lines are split across reads. Nothing really waits: time is simulated. A read that
// finds nothing arriving within its limit times out at once and adds its limit to elapsedMs; a piece
// that arrives later in simulated time moves the clock to its arrival. Pieces arrive in the order queued.
#pragma once

#include "link/Channel.h"

#include <QList>

class MemoryChannel : public Channel
{
public:
    // The server's reaction to one line the client wrote (without its CR LF).
    using Server = std::function<void(MemoryChannel &channel, const QByteArray &line)>;

    void setServer(Server server) { m_server = std::move(server); }
    // The next count openings fail.
    void setRefusedOpens(int count) { m_refusedOpens = count; }

    // The server's side: a piece that arrives now, once the clock reaches atMs, or once the client has
    // written writtenBytes bytes in all (a reply that needs the whole of what the client sends).
    void serverSend(const QByteArray &piece) { m_pieces.append({piece, 0, 0}); }
    void serverSendAt(qint64 atMs, const QByteArray &piece) { m_pieces.append({piece, atMs, 0}); }
    void serverSendAfter(qint64 writtenBytes, const QByteArray &piece)
    {
        m_pieces.append({piece, 0, writtenBytes});
    }
    // The server closes once the client has read what was queued.
    void serverClose() { m_closing = true; }

    // Time passes with nothing read (the student reading a message, say).
    void advance(qint64 ms) { m_elapsedMs += ms; }

    // What the client did.
    const QByteArray &written() const { return m_written; }
    const QList<QByteArray> &linesWritten() const { return m_lines; }
    int openCount() const { return m_opens; }
    qint64 elapsedMs() const { return m_elapsedMs; }

    void open(const QString &host, quint16 port) override;
    bool isOpen() const override { return m_open; }
    bool isOpening() const override { return false; }
    qint64 clockMs() const override { return m_elapsedMs; }

protected:
    bool send(const QByteArray &bytes, Sent kind) override;
    ReadStatus receive(QByteArray &buffer, int waitMs) override;
    void closeConnection() override;

private:
    struct Piece {
        QByteArray bytes;
        qint64 atMs = 0;
        qint64 afterWritten = 0;
    };
    // The first queued piece when it has arrived within waitMs, the clock moved to its arrival.
    bool takeArrived(QByteArray &buffer, int waitMs);

    Server m_server;
    QList<Piece> m_pieces;
    QByteArray m_written;
    QList<QByteArray> m_lines;
    bool m_open = false;
    int m_refusedOpens = 0;
    bool m_closing = false;
    int m_opens = 0;
    qint64 m_elapsedMs = 0;
};
