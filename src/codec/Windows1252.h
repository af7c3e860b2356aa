// The Windows-1252 code page, the byte form of every sealed text: files sealed by other installations
// must open here, and the other way round.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// One byte per character; a character the code page cannot represent (a whole surrogate pair counts as
// one character) becomes '?'.
QByteArray ToWindows1252(QStringView text);

// One character per byte. The five bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) map to the
// control characters of the same value, so every byte sequence survives a round trip.
QString FromWindows1252(const QByteArray &bytes);
