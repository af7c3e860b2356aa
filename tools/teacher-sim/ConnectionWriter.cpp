/*
 * Works a queue of writes from the front with a single-shot timer, which serves both the delay
 * before a write and the gap between trickled bytes. Taking a session's output prints its events
 * and queues its writes; the pump advances the front write until it must wait, and the timer calls
 * the pump again. A requested close waits until the queue is empty.
 */
#include "ConnectionWriter.h"

#include <QTcpSocket>

namespace {

qint64 remainingMs(const QDeadlineTimer &due)
{
    constexpr qint64 NsPerMs = 1000 * 1000;
    // 2,000,001 ns left gives 3 ms.
    return (due.remainingTimeNSecs() + NsPerMs - 1) / NsPerMs; // rounded up, so the wait is never short
}

} // namespace

ConnectionWriter::ConnectionWriter(QTcpSocket *socket, Printer print)
    : QObject(socket), m_socket(socket), m_print(std::move(print))
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ConnectionWriter::pump);
}

void ConnectionWriter::take(const SessionOutput &out)
{
    // Each write is started before the next event is printed, so the printed order is the order on the wire.
    for (const SessionItem &item : out.items) {
        if (const auto *event = std::get_if<SessionEvent>(&item))
            m_print(*event);
        else if (!queue(std::get<Outgoing>(item)))
            return;
    }
    // Once asked for, the close stands even if a later output does not ask again.
    m_closeWhenDone = m_closeWhenDone || out.close;
    pump();
}

bool ConnectionWriter::queue(const Outgoing &write)
{
    if (m_waiting.size() == MaxWaitingWrites) {
        m_print({QStringLiteral("CLOSE"), QStringLiteral("over %1 writes waiting").arg(MaxWaitingWrites)});
        // The queue is emptied before the abort, so a further drop on the disconnection finds
        // nothing left to print.
        drop();
        m_socket->abort();
        return false;
    }
    // The delay counts from here, not from reaching the front: two writes of 100 ms queued
    // together are both due after 100 ms.
    m_waiting.push_back({write, QDeadlineTimer(write.delayMs, Qt::PreciseTimer)});
    pump();
    return true;
}

void ConnectionWriter::pump()
{
    // A running timer means the front write is waiting; going on now would send its next trickled
    // byte too early.
    if (m_timer.isActive())
        return;
    while (!m_waiting.empty()) {
        if (!advance(m_waiting.front()))
            return;
        m_waiting.pop_front();
    }
    if (m_closeWhenDone) {
        m_closeWhenDone = false;
        m_socket->disconnectFromHost(); // after what is still in the socket's buffer
    }
}

bool ConnectionWriter::advance(Waiting &next)
{
    const Outgoing &write = next.write;
    if (!next.started) {
        if (!next.due.hasExpired()) {
            m_timer.start(int(remainingMs(next.due)));
            return false;
        }
        for (const SessionEvent &event : write.events)
            m_print(event);
        next.started = true;
        if (write.byteIntervalMs > 0 && !write.bytes.isEmpty()) {
            m_timer.start(int(write.byteIntervalMs));
            return false;
        }
    }
    if (write.byteIntervalMs == 0) {
        m_socket->write(write.bytes);
        return true;
    }
    m_socket->write(write.bytes.mid(next.written++, 1));
    if (next.written == write.bytes.size())
        return true;
    m_timer.start(int(write.byteIntervalMs));
    return false;
}

void ConnectionWriter::drop()
{
    m_timer.stop();
    qsizetype unsent = 0;
    // A write trickled in part counts only its rest: 10 bytes with 4 written add 6.
    for (const Waiting &waiting : m_waiting)
        unsent += waiting.write.bytes.size() - waiting.written;
    if (unsent > 0)
        m_print({QStringLiteral("UNSENT"), QStringLiteral("%1 bytes: the connection is gone").arg(unsent)});
    m_waiting.clear();
    m_closeWhenDone = false;
}
