// How protocol lines look on the wire: their framing, their two encodings, trimming, and the fields the
// client builds from the student's own text.
#pragma once

#include <QByteArray>
#include <QString>

// The longest line the server may send; a longer one is a read failure.
inline constexpr qsizetype MaxLineLength = 16384;

enum class LineEncoding { Utf8, Ascii };

enum class FrameStatus { Complete, Incomplete, TooLong };

// Takes the first line out of the received bytes: the bytes up to LF, a CR right before the LF dropped.
// Incomplete leaves the buffer as it was; TooLong leaves it too and says that the first line, complete
// or not, has more than MaxLineLength bytes.
FrameStatus TakeLine(QByteArray &buffer, QByteArray &line);

// The text as it goes on the wire, followed by CR LF. In ASCII every UTF-16 unit above 0x7F becomes "?".
QByteArray EncodeLine(const QString &text, LineEncoding encoding);

// A received line's text: UTF-8, or ASCII with every byte above 0x7F read as "?".
QString DecodeLine(const QByteArray &bytes, LineEncoding encoding);

// Without the leading and trailing characters of code 32 or less.
QString TrimLine(const QString &text);

// A text the student typed, fit to be one field of a line: "#" would split it into two fields and a
// control character (CR, LF …) would end the line early, so each of them becomes a space.
QString LineFieldOf(const QString &text);
