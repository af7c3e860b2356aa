/*
 * Plays a connection out of a queue of pieces and a simulated clock. A line sent calls the server
 * function at once, and what that queues is found by the client's next receive.
 */
#include "link/MemoryChannel.h"

void MemoryChannel::open(const QString &, quint16)
{
    close();
    ++m_opens;
    // After setRefusedOpens(2) two openings fail and the third succeeds; the counter then goes
    // below zero, which still means success.
    m_open = m_refusedOpens <= 0;
    --m_refusedOpens;
    m_closing = false;
    openSettled();
}

bool MemoryChannel::send(const QByteArray &bytes, Sent kind)
{
    if (!m_open)
        return false;
    m_written += bytes;
    if (kind == Sent::Line) {
        const QByteArray line = bytes.chopped(2); // CR LF
        m_lines.append(line);
        if (m_server)
            m_server(*this, line);
    }
    return true;
}

bool MemoryChannel::takeArrived(QByteArray &buffer, int waitMs)
{
    // The first piece alone is examined, so one that is not due holds back those behind it.
    if (m_pieces.isEmpty() || m_pieces.first().afterWritten > m_written.size() ||
        m_pieces.first().atMs > m_elapsedMs + waitMs)
        return false;
    const Piece piece = m_pieces.takeFirst();
    m_elapsedMs = qMax(m_elapsedMs, piece.atMs);
    buffer += piece.bytes;
    return true;
}

ReadStatus MemoryChannel::receive(QByteArray &buffer, int waitMs)
{
    if (m_open && takeArrived(buffer, waitMs))
        return ReadStatus::Ok;
    if (m_closing && m_pieces.isEmpty())
        m_open = false;
    if (!m_open)
        return ReadStatus::Failed;
    m_elapsedMs += waitMs;
    return ReadStatus::TimedOut;
}

void MemoryChannel::closeConnection()
{
    m_open = false;
    m_pieces.clear();
}
