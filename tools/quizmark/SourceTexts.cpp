#include "SourceTexts.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

namespace {
const QLatin1String FormulaOpen("[[FORMULA:");
const QLatin1String FormulaClose("]]");
} // namespace

QByteArray ReadPicture(const QString &baseDir, const QString &path, QString *error)
{
    QFile file(QDir(baseDir).filePath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read picture %1: %2").arg(path, file.errorString());
        return {};
    }
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader::imageFormat(&buffer).isEmpty()) {
        *error = QStringLiteral("%1 is not a picture").arg(path);
        return {};
    }
    return bytes;
}

QString FormulaBlock(const QByteArray &pictureBytes)
{
    return QStringLiteral("[[START FORMULA]]<formula><immagine>") +
           QString::fromLatin1(pictureBytes.toHex().toUpper()) +
           QStringLiteral("</immagine></formula>[[END FORMULA]]");
}

QString ExpandFormulas(const QString &text, const QString &baseDir, QString *error)
{
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(FormulaOpen); at >= 0; at = text.indexOf(FormulaOpen, from)) {
        const qsizetype pathStart = at + FormulaOpen.size();
        const qsizetype end = text.indexOf(FormulaClose, pathStart);
        if (end < 0) {
            *error = QStringLiteral("\"[[FORMULA:\" without its closing \"]]\"");
            return text;
        }
        const QByteArray bytes = ReadPicture(baseDir, text.mid(pathStart, end - pathStart), error);
        if (!error->isEmpty())
            return text;
        out += text.mid(from, at - from) + FormulaBlock(bytes);
        from = end + FormulaClose.size();
    }
    return out + text.mid(from);
}
