// Little-endian writing of the file formats, into a byte array.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

class BinaryWriter
{
public:
    QByteArray &bytes() { return m_bytes; }

    void byte(quint8 v) { m_bytes.append(static_cast<char>(v)); }
    void word(quint16 v) { appendLittleEndian(v); }
    void int32(qint32 v) { appendLittleEndian(v); }
    void raw(const void *data, qsizetype n) { m_bytes.append(static_cast<const char *>(data), n); }
    // A 32-bit byte count, then the text as UTF-16LE.
    void text(const QString &s)
    {
        int32(static_cast<qint32>(s.size() * 2));
        for (QChar c : s)
            word(c.unicode());
    }
    // A 32-bit byte count, then the bytes.
    void block(const QByteArray &b)
    {
        int32(static_cast<qint32>(b.size()));
        m_bytes.append(b);
    }

private:
    template <typename T> void appendLittleEndian(T v)
    {
        char buf[sizeof(T)];
        qToLittleEndian(v, buf);
        m_bytes.append(buf, sizeof(T));
    }

    QByteArray m_bytes;
};
