#include "LineFramer.h"

void LineFramer::append(const QByteArray &bytes)
{
    m_buffer.remove(0, m_start);
    m_start = 0;
    m_buffer.append(bytes);
}

LineFramer::Status LineFramer::takeLine(QByteArray &line)
{
    const qsizetype end = m_buffer.indexOf('\n', m_start);
    if (end < 0) {
        // One byte more than the limit may still be the CR of a line that is just long enough.
        return buffered() > MaxLineBytes + 1 ? Status::TooLong : Status::Incomplete;
    }
    const qsizetype length =
        (end > m_start && m_buffer.at(end - 1) == '\r') ? end - 1 - m_start : end - m_start;
    if (length > MaxLineBytes)
        return Status::TooLong;
    line = m_buffer.mid(m_start, length);
    m_start = end + 1;
    return Status::Line;
}

qsizetype LineFramer::takeBytes(qsizetype maxBytes, QByteArray &target)
{
    const qsizetype count = qMin(maxBytes, buffered());
    target.append(m_buffer.constData() + m_start, count);
    m_start += count;
    return count;
}
