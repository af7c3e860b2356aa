#include "Channel.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>

Channel::~Channel() = default;

qint64 Channel::clockMs() const
{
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
    m_received.clear();
    m_skippingLine = false;
}

bool Channel::writeLine(const QString &text, LineEncoding encoding)
{
    return send(EncodeLine(text, encoding), Sent::Line);
}

bool Channel::writeBytes(const QByteArray &bytes)
{
    return send(bytes, Sent::Data);
}

void Channel::openSettled()
{
    if (m_openSettled)
        m_openSettled();
}

// Skips received bytes up to and including the next LF.
ReadStatus Channel::dropOverlongRest(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        const qsizetype lf = m_received.indexOf('\n');
        if (lf >= 0) {
            m_received.remove(0, lf + 1);
            m_skippingLine = false;
            return ReadStatus::Ok;
        }
        m_received.clear();
        const ReadStatus status = receive(m_received, int(deadline.remainingTime()));
        if (status != ReadStatus::Ok)
            return status;
    }
}

LineRead Channel::readLine(int timeoutMs, LineEncoding encoding)
{
    const QDeadlineTimer deadline(timeoutMs);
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
            m_skippingLine = true;
            return {ReadStatus::Failed, {}};
        case FrameStatus::Incomplete:
            break;
        }
        const ReadStatus status = receive(m_received, int(deadline.remainingTime()));
        if (status != ReadStatus::Ok)
            return {status, {}};
    }
}

bool Channel::readBytes(qint64 count, const std::function<bool(const QByteArray &)> &sink, int stallMs)
{
    while (count > 0) {
        if (m_received.isEmpty() && receive(m_received, stallMs) != ReadStatus::Ok)
            return false;
        const qsizetype take = qsizetype(qMin<qint64>(count, m_received.size()));
        const bool kept = take == m_received.size() ? sink(m_received) : sink(m_received.left(take));
        m_received.remove(0, take);
        count -= take;
        if (!kept)
            return false;
    }
    return true;
}
