// A connection to a server that lives in memory, for tests: the server is a function that answers every
// line the client writes by queueing pieces of bytes. Each piece arrives whole in one receive, so a test
// decides exactly how lines are split across reads. Nothing really waits: a read that finds nothing
// queued times out at once and adds its time limit to elapsedMs.
#pragma once

#include "Channel.h"

#include <QList>

class MemoryChannel : public Channel
{
public:
    // The server's reaction to one line the client wrote (without its CR LF).
    using Server = std::function<void(MemoryChannel &channel, const QByteArray &line)>;

    void setServer(Server server) { m_server = std::move(server); }
    // The next count openings fail.
    void setRefusedOpens(int count) { m_refusedOpens = count; }

    // The server's side.
    void serverSend(const QByteArray &piece) { m_pieces.append(piece); }
    // The server closes once the client has read what was queued.
    void serverClose() { m_closing = true; }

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
    Server m_server;
    QList<QByteArray> m_pieces;
    QByteArray m_written;
    QList<QByteArray> m_lines;
    bool m_open = false;
    int m_refusedOpens = 0;
    bool m_closing = false;
    int m_opens = 0;
    qint64 m_elapsedMs = 0;
};
