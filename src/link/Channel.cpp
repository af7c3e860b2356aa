/*
 * Carries lines and raw bytes over a connection that a derived class supplies through send,
 * receive and closeConnection. What arrives collects in m_received, which line reads and byte
 * reads both consume, so bytes left behind a line are the start of the data that follows it.
 * m_skippingLine says that the buffer begins inside a line being thrown away; dropStale and
 * readLine get rid of that remainder before they look for a new line.
 */
#include "link/Channel.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLink, "veltclient.link", QtInfoMsg)

namespace {
// A long wait is cut into slices so that a cancel is seen within one.
constexpr qint64 SliceMs = 50;
// dropStale reads at most this many pieces: a server that floods cannot hold a write back for ever.
constexpr int MaxStaleReads = 64;
constexpr qsizetype LoggedLineLength = 120;

QString loggable(const QByteArray &line)
{
    QString text = QString::fromUtf8(line.left(LoggedLineLength));
    for (QChar &c : text) {
        if (c.unicode() < 32)
            c = QLatin1Char('?');
    }
    return line.size() > LoggedLineLength ? text + QStringLiteral("…") : text;
}
} // namespace

Channel::~Channel() = default;

qint64 Channel::clockMs() const
{
    // Started once for the whole process, so readings taken through different channels can be
    // compared.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

void Channel::close()
{
    closeConnection();
    // A half-received line kept here would become the beginning of the next connection's first
    // line.
    m_received.clear();
    m_skippingLine = false;
}

bool Channel::writeLine(const QString &text, LineEncoding encoding)
{
    dropStale();
    return send(EncodeLine(text, encoding), Sent::Line);
}

bool Channel::writeBytes(const QByteArray &bytes)
{
    return send(bytes, Sent::Data);
}

void Channel::dropStale()
{
    for (int i = 0; i < MaxStaleReads && receive(m_received, 0) == ReadStatus::Ok; ++i) {
    }
    while (!m_received.isEmpty()) {
        if (m_skippingLine) {
            const qsizetype lf = m_received.indexOf('\n');
            m_received.remove(0, lf < 0 ? m_received.size() : lf + 1);
            m_skippingLine = lf < 0;
            continue;
        }
        QByteArray line;
        switch (TakeLine(m_received, line)) {
        case FrameStatus::Complete:
            qCInfo(lcLink).noquote() << "dropped a line left over from an earlier exchange:"
                                     << loggable(line);
            break;
        case FrameStatus::TooLong:
        case FrameStatus::Incomplete:
            qCInfo(lcLink).noquote() << "dropped part of a line left over from an earlier exchange:"
                                     << loggable(m_received);
            // The next turn of the loop does the removal. With "OK\r\nPAR" received, "OK" is
            // dropped as a line, then "PAR" is logged and removed; as no LF was found the flag
            // stays set, and the rest of that line is skipped when it comes.
            m_skippingLine = true;
            break;
        }
    }
}

bool Channel::limitReached() const
{
    return cancelled() || (m_deadlineMs >= 0 && clockMs() >= m_deadlineMs);
}

int Channel::boundedWait(int waitMs) const
{
    if (m_deadlineMs < 0)
        return qMax(waitMs, 0);
    // With the deadline at 10000 and the clock at 9800, a wait of 500 becomes 200; once the
    // deadline has passed it becomes 0.
    return int(qBound<qint64>(0, m_deadlineMs - clockMs(), qint64(waitMs)));
}

void Channel::openSettled()
{
    if (m_openSettled)
        m_openSettled();
}

// receive in slices, so a cancel ends the wait within one slice and the deadline is kept.
ReadStatus Channel::receiveBounded(QByteArray &buffer, int waitMs)
{
    const qint64 end = clockMs() + boundedWait(waitMs);
    while (true) {
        if (cancelled())
            return ReadStatus::Failed;
        const ReadStatus status = receive(buffer, int(qBound<qint64>(0, end - clockMs(), SliceMs)));
        // The end is tested after receive, so even a wait of 0 picks up bytes that are already
        // there.
        if (status != ReadStatus::TimedOut || clockMs() >= end)
            return status;
    }
}

// Skips received bytes up to and including the next LF.
ReadStatus Channel::dropOverlongRest(int timeoutMs)
{
    const qint64 end = clockMs() + timeoutMs;
    while (true) {
        const qsizetype lf = m_received.indexOf('\n');
        if (lf >= 0) {
            m_received.remove(0, lf + 1);
            m_skippingLine = false;
            return ReadStatus::Ok;
        }
        // Without an LF all of the buffer belongs to the unwanted line, so clearing it loses
        // nothing and keeps memory small.
        m_received.clear();
        const ReadStatus status = receiveBounded(m_received, int(qMax<qint64>(0, end - clockMs())));
        if (status != ReadStatus::Ok)
            return status;
    }
}

LineRead Channel::readLine(int timeoutMs, LineEncoding encoding)
{
    // Fixed before any skipping, so that the skip and the read behind it share one time limit.
    const qint64 end = clockMs() + timeoutMs;
    if (m_skippingLine) {
        const ReadStatus status = dropOverlongRest(timeoutMs);
        if (status != ReadStatus::Ok)
            return {status, {}};
    }
    while (true) {
        QByteArray line;
        switch (TakeLine(m_received, line)) {
        case FrameStatus::Complete:
            return {ReadStatus::Ok, DecodeLine(line, encoding)};
        case FrameStatus::TooLong:
            // TakeLine left the bytes in the buffer; the flag makes the next readLine skip them
            // instead of failing on them again.
            m_skippingLine = true;
            return {ReadStatus::Failed, {}};
        case FrameStatus::Incomplete:
            break;
        }
        const ReadStatus status = receiveBounded(m_received, int(qMax<qint64>(0, end - clockMs())));
        if (status != ReadStatus::Ok)
            return {status, {}};
    }
}

bool Channel::readBytes(qint64 count, const std::function<bool(const QByteArray &)> &sink, int stallMs)
{
    while (count > 0) {
        // The stall limit starts anew for each piece, so a long transfer may go on while bytes
        // keep coming.
        if (m_received.isEmpty() && receiveBounded(m_received, stallMs) != ReadStatus::Ok)
            return false;
        const qsizetype take = qsizetype(qMin<qint64>(count, m_received.size()));
        // Bytes beyond count stay for the next read: with 10 wanted and 14 buffered, sink gets 10
        // and 4 remain.
        const bool kept = take == m_received.size() ? sink(m_received) : sink(m_received.left(take));
        m_received.remove(0, take);
        count -= take;
        if (!kept)
            return false;
    }
    return true;
}
