/*
 * Cuts lines out of a receive buffer and turns text into wire bytes and back. TakeLine works on
 * raw bytes before any decoding, which is sound for UTF-8 because the byte of LF never occurs
 * inside a longer character.
 */
#include "link/LineFraming.h"

FrameStatus TakeLine(QByteArray &buffer, QByteArray &line)
{
    const qsizetype lf = buffer.indexOf('\n');
    if (lf < 0) {
        // A CR may still come before the LF, so one byte more than the limit is not yet too long.
        return buffer.size() > MaxLineLength + 1 ? FrameStatus::TooLong : FrameStatus::Incomplete;
    }
    // For "OK\r\n" the LF is at 3 and the length is 2, yet all four bytes leave the buffer below.
    const qsizetype length = lf > 0 && buffer.at(lf - 1) == '\r' ? lf - 1 : lf;
    // The buffer keeps the line although its LF is there, so the caller has to skip it before
    // calling again.
    if (length > MaxLineLength)
        return FrameStatus::TooLong;
    line = buffer.left(length);
    buffer.remove(0, lf + 1);
    return FrameStatus::Complete;
}

QByteArray EncodeLine(const QString &text, LineEncoding encoding)
{
    QByteArray bytes;
    if (encoding == LineEncoding::Utf8) {
        bytes = text.toUtf8();
    } else {
        bytes.reserve(text.size() + 2);
        for (const QChar c : text)
            bytes.append(c.unicode() < 0x80 ? char(c.unicode()) : '?');
    }
    bytes.append("\r\n", 2);
    return bytes;
}

QString DecodeLine(const QByteArray &bytes, LineEncoding encoding)
{
    if (encoding == LineEncoding::Utf8)
        return QString::fromUtf8(bytes);
    // The loop below fills every position, so no uninitialized character is left.
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = uchar(bytes.at(i)) < 0x80 ? QLatin1Char(bytes.at(i)) : QLatin1Char('?');
    return text;
}

QString TrimLine(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from).unicode() <= 32)
        ++from;
    // Text made up of blanks alone has already brought from up to to, and the result is empty.
    while (to > from && text.at(to - 1).unicode() <= 32)
        --to;
    return text.mid(from, to - from);
}

QString LineFieldOf(const QString &text)
{
    QString field = text;
    for (QChar &c : field) {
        if (c == QLatin1Char('#') || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return field;
}
