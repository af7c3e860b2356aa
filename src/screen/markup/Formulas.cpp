/*
 * Replaces the formula blocks of a text by picture tags and decodes the pictures they carry. Each
 * block is XML with the picture written as hexadecimal digits: ReadFormulaPicture takes out the
 * digits, DecodeHexPicture turns them into an image, and FormulaPictures gives the name that goes
 * into the tag. A failure at any stage becomes a null image or an empty string and ends as
 * UnreadableFormulaMark in the text.
 */
#include "Formulas.h"

#include "FormulaPictures.h"
#include "Markup.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

namespace {

bool withinSideLimit(const QSize &size)
{
    return size.width() <= MaxPictureSide && size.height() <= MaxPictureSide;
}

// Moves the reader onto the document element; false when the document has a type declaration (no
// declared entities are ever expanded) or no element.
bool readUpToDocumentElement(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartElement)
            return true;
    }
    return false;
}

// The picture of one block's content, null when it gives none.
QImage formulaPicture(QStringView content)
{
    // Empty digits decode to a null picture, and CopyPicture passes null on, so no stage needs its
    // own check here.
    const QImage decoded = DecodeHexPicture(ReadFormulaPicture(content.toString()));
    return CopyPicture(decoded, decoded.width(), decoded.height());
}

QString pictureTag(const QString &name)
{
    return QLatin1String("<IMG src=\"") + name + QLatin1String("\">");
}

} // namespace

QString ExtractFormulas(const QString &text, FormulaPictures &pictures)
{
    QStringView rest(text);
    std::optional<MarkedBlock> block = FindMarkedBlock(rest, FormulaStartMarker, FormulaEndMarker);
    if (!block)
        return text;
    QString out;
    out.reserve(text.size());
    for (; block; block = FindMarkedBlock(rest, FormulaStartMarker, FormulaEndMarker)) {
        out += rest.first(block->start);
        const QStringView content =
            rest.sliced(block->contentStart, block->contentEnd - block->contentStart).trimmed();
        // The name is empty for an unreadable picture and also for one beyond the limits of
        // pictures; both leave the mark in the text.
        const QString name = pictures.add(formulaPicture(content));
        out += name.isEmpty() ? QString(UnreadableFormulaMark) : pictureTag(name);
        // Offsets in a block are relative to rest, so rest must move past the block before the
        // next search.
        rest = rest.sliced(block->end);
    }
    out += rest;
    return out;
}

QString ReadFormulaPicture(const QString &block)
{
    QXmlStreamReader xml(block);
    if (!readUpToDocumentElement(xml) || xml.name() != QLatin1String("formula"))
        return {};
    // Looks only at direct children of the formula: other elements are skipped whole, and the
    // first immagine decides the result.
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("immagine")) {
            xml.skipCurrentElement();
            continue;
        }
        QString hex = xml.readElementText();
        // A child element inside immagine or a broken document sets the error, and the digits read
        // so far are discarded.
        if (xml.hasError())
            return {};
        hex.remove(QLatin1Char('\n'));
        return hex;
    }
    return {};
}

QImage DecodeHexPicture(QStringView hex)
{
    // Two digits make a byte, hence the factor; the test precedes the conversion so that overlong
    // input is never copied.
    if (hex.size() > 2 * MaxPictureBytes)
        return {};
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    if (reader.format().startsWith("svg"))
        return {};
    // The size in the header is tested before the pixels are decoded. Some formats do not announce
    // one, so the decoded picture is measured again below.
    const QSize announced = reader.size();
    if (announced.isValid() && !withinSideLimit(announced))
        return {};
    const QImage picture = reader.read();
    if (picture.isNull() || !withinSideLimit(picture.size()))
        return {};
    return picture;
}

QImage CopyPicture(const QImage &picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show through the transparent parts of the
    // picture.
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(copy.rect(), picture);
    return copy;
}
