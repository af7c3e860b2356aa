/*
 * Decodes length-prefixed little-endian fields by moving one cursor forward through a byte array.
 * Bytes are taken only through raw(), which checks what is left before it moves the cursor. The
 * first failure sticks: later reads give zeros or empty values, so a caller can make a run of
 * reads and ask ok() once. setField() has to come before the read it names, because the error
 * copies that name at the moment of failure.
 */
#include "quiz/BinaryReader.h"

#include <QtEndian>

QString ReadError::describe() const
{
    if (Field.isEmpty())
        return QStringLiteral("offset %1: %2").arg(Offset).arg(Reason);
    return QStringLiteral("offset %1, %2: %3").arg(Offset).arg(Field, Reason);
}

void BinaryReader::fail(const QString &reason)
{
    // Only the first failure is recorded; a later one is a consequence of it and would replace the
    // field and reason that explain the damage.
    if (m_failed)
        return;
    m_failed = true;
    m_error = {m_pos, m_field, reason};
}

const char *BinaryReader::raw(qint32 n)
{
    if (m_failed)
        return nullptr;
    if (n < 0 || n > remaining()) {
        fail(QStringLiteral("file ends %1 bytes early").arg(n - remaining()));
        return nullptr;
    }
    const char *p = m_bytes.constData() + m_pos;
    m_pos += n;
    return p;
}

quint8 BinaryReader::byte()
{
    const char *p = raw(1);
    return p ? static_cast<quint8>(*p) : 0;
}

quint16 BinaryReader::word()
{
    const char *p = raw(2);
    return p ? qFromLittleEndian<quint16>(p) : 0;
}

qint32 BinaryReader::int32()
{
    const char *p = raw(4);
    return p ? qFromLittleEndian<qint32>(p) : 0;
}

qint32 BinaryReader::count(bool allowNegative)
{
    const qint64 at = m_pos;
    const qint32 n = int32();
    if (!m_failed && n < 0 && !allowNegative) {
        // Steps back over the four count bytes, so that the error's offset points at the bad count
        // and not past it.
        m_pos = at;
        fail(QStringLiteral("negative byte count %1").arg(n));
    }
    return n;
}

QString BinaryReader::utf16(qint32 byteCount)
{
    if (byteCount % 2 != 0) {
        fail(QStringLiteral("odd byte count %1 for a text").arg(byteCount));
        return {};
    }
    // Checked before raw(), so an overlong text is refused without moving the cursor or allocating
    // the string.
    if (byteCount / 2 > m_maxTextChars) {
        fail(QStringLiteral("text of %1 characters, more than %2").arg(byteCount / 2).arg(m_maxTextChars));
        return {};
    }
    const char *p = raw(byteCount);
    if (!p)
        return {};
    QString s(byteCount / 2, Qt::Uninitialized);
    std::memcpy(s.data(), p, static_cast<size_t>(byteCount));
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (QChar &c : s)
        c = QChar(qFromLittleEndian(c.unicode()));
#endif
    return s;
}

QString BinaryReader::text()
{
    const qint32 n = count(false);
    return m_failed ? QString() : utf16(n);
}

QString BinaryReader::optionalText()
{
    const qint32 n = count(true);
    return (m_failed || n <= 0) ? QString() : utf16(n);
}

qint32 BinaryReader::value(void *dest, qint32 capacity)
{
    const qint32 n = count(false);
    if (m_failed)
        return 0;
    if (n > capacity) {
        fail(QStringLiteral("value of %1 bytes is longer than its %2-byte slot").arg(n).arg(capacity));
        return 0;
    }
    const char *p = raw(n);
    if (p)
        std::memcpy(dest, p, static_cast<size_t>(n));
    return p ? n : 0;
}

QByteArray BinaryReader::image()
{
    const qint32 n = count(false);
    if (m_failed || n == 0)
        return {};
    const char *p = raw(n);
    return p ? QByteArray(p, n) : QByteArray();
}
