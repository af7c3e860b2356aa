// Bounded reading of the little-endian file formats: every read checks what is left, so a damaged
// file fails cleanly instead of reading past its end or allocating more than it holds.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>
#include <limits>

// Where and in which field reading stopped.
struct ReadError {
    qint64 Offset = 0;
    QString Field;
    QString Reason;

    QString describe() const;
};

class BinaryReader
{
public:
    explicit BinaryReader(const QByteArray &bytes) : m_bytes(bytes) {}

    bool ok() const { return !m_failed; }
    qint64 offset() const { return m_pos; }
    qint64 remaining() const { return m_bytes.size() - m_pos; }
    const ReadError &error() const { return m_error; }

    // Texts longer than this many characters are an error (by default none is).
    void setMaxTextChars(qint32 chars) { m_maxTextChars = chars; }

    // The field whose bytes come next; named in the error if reading fails there.
    void setField(const QString &field) { m_field = field; }

    quint8 byte();
    quint16 word();
    qint32 int32();
    // A 32-bit signed count, then that many bytes of UTF-16LE.
    QString text();
    // Like text(), but a count of zero or below is the empty text with nothing after it.
    QString optionalText();
    // A 32-bit count, then that many bytes copied into dest; more than capacity is an error,
    // fewer leave the rest of dest as it was. Returns the count.
    qint32 value(void *dest, qint32 capacity);
    // A 32-bit count, then that many raw bytes (0: none).
    QByteArray image();
    // Exactly n raw bytes.
    const char *raw(qint32 n);

    void fail(const QString &reason);

private:
    qint32 count(bool allowNegative);
    QString utf16(qint32 byteCount);

    const QByteArray &m_bytes;
    qint64 m_pos = 0;
    bool m_failed = false;
    qint32 m_maxTextChars = std::numeric_limits<qint32>::max();
    QString m_field;
    ReadError m_error;
};
