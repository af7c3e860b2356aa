/*
 * Turns the picture files a source names into checked bytes, and formula references inside a text
 * into blocks that carry those bytes. ExpandFormulas finds each reference, loads its file through
 * ReadPicture and wraps the result with FormulaBlock. Failures travel through the shared error
 * string, which must be empty on entry to ExpandFormulas, since a non-empty one ends the
 * expansion.
 */
#include "SourceTexts.h"

#include "shell/RegularFile.h"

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
    if (const QString failure = OpenRegularFile(file); !failure.isEmpty()) {
        *error = QStringLiteral("cannot read picture %1: %2").arg(path, failure);
        return {};
    }
    // One byte more than allowed is read, so that a file that grows meanwhile is still refused.
    QByteArray bytes = file.read(MaxSourcePictureBytes + 1);
    if (bytes.size() > MaxSourcePictureBytes) {
        *error = QStringLiteral("picture %1 is larger than %2 bytes").arg(path).arg(MaxSourcePictureBytes);
        return {};
    }
    // The format is detected from the bytes already read, not from the file name's extension.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format.isEmpty()) {
        *error = QStringLiteral("%1 is not a picture").arg(path);
        return {};
    }
    if (format.startsWith("svg")) {
        *error = QStringLiteral("%1 is an SVG drawing: only raster pictures are allowed").arg(path);
        return {};
    }
    return bytes;
}

QString FormulaBlock(const QByteArray &pictureBytes, const QString &alternative)
{
    QString block = QStringLiteral("[[START FORMULA]]<formula><immagine>") +
                    QString::fromLatin1(pictureBytes.toHex().toUpper()) + QStringLiteral("</immagine>");
    // Escaping keeps a text such as "a<b" from being read as a tag inside the block.
    if (!alternative.isEmpty())
        block += QStringLiteral("<testo>") + alternative.toHtmlEscaped() + QStringLiteral("</testo>");
    return block + QStringLiteral("</formula>[[END FORMULA]]");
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
        // "path|text": the text, when given, is what a screen reader says for the formula.
        const QString inside = text.mid(pathStart, end - pathStart);
        // Only the first bar separates: "p.png|x|y" gives the path "p.png" and the text "x|y".
        const qsizetype bar = inside.indexOf(QLatin1Char('|'));
        const QByteArray bytes = ReadPicture(baseDir, inside.first(bar < 0 ? inside.size() : bar), error);
        if (!error->isEmpty())
            return text;
        out += text.mid(from, at - from) +
               FormulaBlock(bytes, bar < 0 ? QString() : inside.sliced(bar + 1).trimmed());
        // The search resumes in the source text, so inserted blocks are not scanned. For
        // "a[[FORMULA:p.png|x]]b", at is 1, pathStart 11, end 18 and from 20, leaving "b" for the
        // final append.
        from = end + FormulaClose.size();
    }
    return out + text.mid(from);
}
