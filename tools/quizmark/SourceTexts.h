// Files that a Test source names: question pictures and formula pictures embedded in texts.
#pragma once

#include <QByteArray>
#include <QString>

// Bound of a picture file a source names; that of a formula picture the client shows.
inline constexpr qint64 MaxSourcePictureBytes = 8 * 1024 * 1024;

// The bytes of a picture file, the path relative to baseDir unless absolute. A missing or unreadable
// file, one that is no regular file (a device, a named pipe) or larger than MaxSourcePictureBytes, or
// one that is not a raster picture (an SVG drawing may name other files) sets error.
QByteArray ReadPicture(const QString &baseDir, const QString &path, QString *error);

// The formula block that carries a picture inside a text: the file's bytes as hexadecimal digits, and
// the formula written as text for a screen reader when there is one.
QString FormulaBlock(const QByteArray &pictureBytes, const QString &alternative = QString());

// Every "[[FORMULA:path]]" or "[[FORMULA:path|text]]" of the text replaced by the formula block of that
// picture file (with its text).
QString ExpandFormulas(const QString &text, const QString &baseDir, QString *error);
