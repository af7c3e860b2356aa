// Files that a Test source names: question pictures and formula pictures embedded in texts.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a picture file, the path relative to baseDir unless absolute. A missing or unreadable
// file, or one that is not a picture, sets error.
QByteArray ReadPicture(const QString &baseDir, const QString &path, QString *error);

// The formula block that carries a picture inside a text: the file's bytes as hexadecimal digits.
QString FormulaBlock(const QByteArray &pictureBytes);

// Every "[[FORMULA:path]]" of the text replaced by the formula block of that picture file.
QString ExpandFormulas(const QString &text, const QString &baseDir, QString *error);
