/*
 * Converts between UTF-16 text and Windows-1252 bytes, one unit at a time. Values outside 80..9F
 * pass through unchanged in both directions; those inside go through one table, searched by
 * character when encoding and indexed by byte when decoding.
 */
#include "codec/Windows1252.h"

#include <algorithm>
#include <array>

namespace {
// Characters of the bytes 80..9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char16_t RangeStart = 0x80;
constexpr char16_t RangeEnd = 0xA0;

char byteOf(char16_t unit)
{
    if (unit < RangeStart || (unit >= RangeEnd && unit <= 0xFF))
        return char(unit);
    const auto found = std::find(HighControlRange.begin(), HighControlRange.end(), unit);
    if (found == HighControlRange.end())
        return '?';
    // The position in the table is the distance from 80: U+2122 stands at index 25 (0x19), so it
    // becomes byte 0x99.
    return char(RangeStart + (found - HighControlRange.begin()));
}

QChar charOf(quint8 byte)
{
    if (byte < RangeStart || byte >= RangeEnd)
        return QChar(char16_t(byte));
    return QChar(HighControlRange[byte - RangeStart]);
}
} // namespace

QByteArray ToWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end, or one without its partner, is no pair; byteOf turns
        // it into '?' by itself.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        bytes.append(pair ? '?' : byteOf(text[i].unicode()));
        if (pair)
            ++i; // both halves stand for one character
    }
    return bytes;
}

QString FromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(charOf(quint8(byte)));
    return text;
}
