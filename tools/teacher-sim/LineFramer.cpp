#include "LineFramer.h"

LineFramer::Status LineFramer::takeLine(QByteArray &line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0) {
        // One byte more than the limit may still be the CR of a line that is just long enough.
        return m_buffer.size() > MaxLineBytes + 1 ? Status::TooLong : Status::Incomplete;
    }
    const qsizetype length = (end > 0 && m_buffer.at(end - 1) == '\r') ? end - 1 : end;
    if (length > MaxLineBytes)
        return Status::TooLong;
    line = m_buffer.left(length);
    m_buffer.remove(0, end + 1);
    return Status::Line;
}

qsizetype LineFramer::takeBytes(qsizetype maxBytes, QByteArray &target)
{
    const qsizetype count = qMin(maxBytes, m_buffer.size());
    target.append(m_buffer.constData(), count);
    m_buffer.remove(0, count);
    return count;
}
