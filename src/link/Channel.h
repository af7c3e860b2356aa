// The one connection to the teacher's server as the operations see it: lines and raw bytes, reads with a
// time limit. The socket is one implementation (SocketChannel), an in-memory server another
// (MemoryChannel); the framing, the encodings and the line limit live here, once for both.
#pragma once

#include "link/LineFraming.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>

enum class ReadStatus { Ok, TimedOut, Failed };

struct LineRead {
    ReadStatus Status = ReadStatus::TimedOut;
    QString Text; // decoded, not trimmed; empty unless Ok
};

class Channel
{
public:
    virtual ~Channel();

    // Starts opening the connection; whenever it is open or has failed, the handler set by
    // setOpenSettled runs (at once or later from the event loop). An open connection is closed first.
    virtual void open(const QString &host, quint16 port) = 0;
    // Closes the connection and forgets whatever was received and not read.
    void close();
    virtual bool isOpen() const = 0;
    // True between open and the moment it settles.
    virtual bool isOpening() const = 0;
    void setOpenSettled(std::function<void()> handler) { m_openSettled = std::move(handler); }
    // The clock the time limits of the reads are kept by, in milliseconds.
    virtual qint64 clockMs() const;

    // Every line the client writes starts a new exchange: whatever was received and not read by then
    // answers nothing the client will ask, so it is dropped first (dropStale).
    bool writeLine(const QString &text, LineEncoding encoding);
    bool writeBytes(const QByteArray &bytes);
    // Drops what has arrived and was not read, without waiting, and logs the lines it drops. When the
    // drop ends inside a line, the rest of that line is dropped as it arrives.
    void dropStale();

    // The limits of the operation under way: no read waits past deadlineMs (by clockMs; negative: none),
    // and a read ends at once, failed, when the cancel flag is set (nullptr: none).
    void setDeadline(qint64 deadlineMs) { m_deadlineMs = deadlineMs; }
    void setCancelFlag(const std::atomic_bool *cancel) { m_cancel = cancel; }
    // The deadline has passed or the operation was cancelled: reads fail at once.
    bool limitReached() const;
    bool cancelled() const { return m_cancel && *m_cancel; }

    // One line, waiting at most timeoutMs for it. A line over MaxLineLength bytes, or a connection
    // that ended, is a failure; the rest of an over-long line is skipped by the reads that follow.
    LineRead readLine(int timeoutMs, LineEncoding encoding = LineEncoding::Utf8);
    // Exactly count bytes handed to sink in pieces as they arrive (whatever was already received
    // first). Fails when the connection ends, sink refuses a piece, or no byte arrives for stallMs.
    bool readBytes(qint64 count, const std::function<bool(const QByteArray &)> &sink, int stallMs);

protected:
    enum class Sent { Line, Data };
    virtual bool send(const QByteArray &bytes, Sent kind) = 0;
    // Appends to buffer what arrives within waitMs, returning as soon as some bytes came. TimedOut
    // when none came, Failed when the connection has ended and nothing is left to read.
    virtual ReadStatus receive(QByteArray &buffer, int waitMs) = 0;
    virtual void closeConnection() = 0;
    void openSettled();

    // How long a read asked to wait waitMs may wait under the operation's deadline.
    int boundedWait(int waitMs) const;

private:
    ReadStatus dropOverlongRest(int timeoutMs);
    ReadStatus receiveBounded(QByteArray &buffer, int waitMs);

    QByteArray m_received;
    bool m_skippingLine = false; // inside the rest of an over-long line
    std::function<void()> m_openSettled;
    qint64 m_deadlineMs = -1;
    const std::atomic_bool *m_cancel = nullptr;
};
