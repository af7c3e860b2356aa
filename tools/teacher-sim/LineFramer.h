// Cuts the byte stream of one connection into protocol lines and raw blocks.
#pragma once

#include <QByteArray>

class LineFramer
{
public:
    // Longest line accepted, without its line end; a longer one is a fault of the peer.
    static constexpr qsizetype MaxLineBytes = 16384;

    enum class Status { Line, Incomplete, TooLong };

    void append(const QByteArray &bytes);

    // A line ends at LF; a CR right before the LF is dropped. On Line, line holds it without its end.
    Status takeLine(QByteArray &line);

    // Moves up to maxBytes of what is buffered to the end of target; returns how many it moved.
    qsizetype takeBytes(qsizetype maxBytes, QByteArray &target);

    qsizetype buffered() const { return m_buffer.size() - m_start; }

private:
    // What was taken is dropped on the next append, once per arrival rather than once per line.
    QByteArray m_buffer;
    qsizetype m_start = 0;
};
