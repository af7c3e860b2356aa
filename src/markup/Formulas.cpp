#include "markup/Formulas.h"

#include "markup/FormulaPictures.h"
#include "markup/Markup.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool withinLimits(const QSize &size, qint64 maxPixels)
{
    return size.isValid() && size.width() <= MaxPictureSide && size.height() <= MaxPictureSide &&
           qint64(size.width()) * size.height() <= maxPixels;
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

// Registers the picture of one block's content, decoding it only when the container neither
// remembers it from this showing or the previous one nor has it prepared; the name, empty when there
// is no picture.
QString addFormulaPicture(QStringView content, FormulaPictures &pictures)
{
    const QString source = content.toString();
    QImage picture = pictures.remembered(source);
    if (picture.isNull()) {
        // Counted and sized before decoding: a block beyond the question's pictures costs no decoding.
        if (pictures.isFull())
            return {};
        picture = DecodeFormulaPicture(source, pictures.remainingPixels());
    }
    return pictures.add(picture, source, ReadFormulaAlternative(source));
}

constexpr QStringView PictureElementName = u"immagine";
constexpr QStringView AlternativeElementName = u"testo";

// The text of the document's formula/NAME element as the XML reader gives it, and the offset at
// which that element's content starts; an empty text and offset -1 when there is none.
struct FormulaElement {
    QString text;
    qsizetype contentStart = -1;
};

FormulaElement readFormulaElement(const QString &block, QStringView name)
{
    QXmlStreamReader xml(block);
    if (!readUpToDocumentElement(xml) || xml.name() != QLatin1String("formula"))
        return {};
    while (xml.readNextStartElement()) {
        if (xml.name() != name) {
            xml.skipCurrentElement();
            continue;
        }
        const qsizetype contentStart = xml.characterOffset();
        QString text = xml.readElementText();
        if (xml.hasError())
            return {};
        return {text, contentStart};
    }
    return {};
}

// Hexadecimal digits, blanks, tabs and line feeds only: text the XML reader gives back unchanged.
bool isPlainHexText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F') ||
               u == u'\n' || u == u' ' || u == u'\t';
    });
}

// A block with the plain hexadecimal text of its first <immagine> element cut out: where that text
// stood, how long it was, and the block without it.
struct CutText {
    qsizetype at;
    qsizetype length;
    QString rest;
};

std::optional<CutText> plainPictureText(const QString &block)
{
    constexpr QStringView openTag = u"<immagine>";
    constexpr QStringView closeTag = u"</immagine>";
    const qsizetype open = block.indexOf(openTag);
    const qsizetype start = open + openTag.size();
    const qsizetype end = open < 0 ? -1 : block.indexOf(closeTag, start);
    if (end < 0 || !isPlainHexText(QStringView(block).sliced(start, end - start)))
        return std::nullopt;
    return CutText{start, end - start, block.first(start) + block.sliced(end)};
}

QString pictureTag(const QString &name)
{
    return QLatin1String("<IMG src=\"") + name + QLatin1String("\">");
}

} // namespace

QString ExtractFormulas(const QString &text, FormulaPictures &pictures)
{
    QStringView rest(text);
    std::optional<FoundFormula> block = NextFormulaBlock(rest);
    if (!block)
        return text;
    QString out;
    out.reserve(text.size());
    for (; block; block = NextFormulaBlock(rest)) {
        out += rest.first(block->place.start);
        const QString name = addFormulaPicture(block->content, pictures);
        out += name.isEmpty() ? QString(UnreadableFormulaMark) : pictureTag(name);
        rest = rest.sliced(block->place.end);
    }
    out += rest;
    return out;
}

std::optional<FoundFormula> NextFormulaBlock(QStringView text)
{
    const std::optional<MarkedBlock> block = FindMarkedBlock(text, FormulaStartMarker, FormulaEndMarker);
    if (!block)
        return std::nullopt;
    return FoundFormula{*block,
                        text.sliced(block->contentStart, block->contentEnd - block->contentStart).trimmed()};
}

QImage DecodeFormulaPicture(const QString &content, qint64 maxPixels)
{
    const QImage decoded = DecodeHexPicture(ReadFormulaPicture(content), maxPixels);
    return CopyPicture(decoded, decoded.width(), decoded.height());
}

QString ReadFormulaPicture(const QString &block)
{
    // The XML reader takes element text one character at a time, which for a picture of some size
    // costs more than decoding the picture. Plain hexadecimal text is therefore cut out of the block
    // first and the rest read as XML: the cut text is the element's when the element found starts
    // just where the text was cut. Anything else is read whole.
    if (const std::optional<CutText> hex = plainPictureText(block)) {
        const FormulaElement outline = readFormulaElement(hex->rest, PictureElementName);
        if (outline.contentStart == hex->at && outline.text.isEmpty())
            return block.sliced(hex->at, hex->length).remove(QLatin1Char('\n'));
    }
    return readFormulaElement(block, PictureElementName).text.remove(QLatin1Char('\n'));
}

QString ReadFormulaAlternative(const QString &block)
{
    // The picture's digits say nothing of the text beside them: left out, they cost no reading.
    const std::optional<CutText> hex = plainPictureText(block);
    return readFormulaElement(hex ? hex->rest : block, AlternativeElementName).text.simplified();
}

QImage DecodeHexPicture(QStringView hex, qint64 maxPixels)
{
    if (hex.size() > 2 * MaxPictureBytes)
        return {};
    return DecodePictureFile(QByteArray::fromHex(hex.toLatin1()), maxPixels);
}

QImage DecodePictureFile(const QByteArray &bytes, qint64 maxPixels)
{
    static const QByteArrayList rasterFormats{"png", "jpeg", "jpg", "bmp", "gif", "webp", "tiff",
                                              "tif", "ico",  "tga", "pbm", "pgm", "ppm"};
    if (bytes.size() > MaxPictureBytes)
        return {};
    QBuffer file;
    file.setData(bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    if (!rasterFormats.contains(reader.format().toLower()))
        return {};
    if (!withinLimits(reader.size(), maxPixels))
        return {};
    const QImage picture = reader.read();
    if (picture.isNull() || !withinLimits(picture.size(), maxPixels))
        return {};
    return picture;
}

QImage CopyPicture(const QImage &picture, int width, int height)
{
    if (picture.isNull() || width <= 0 || height <= 0)
        return {};
    // At its own size the drawing is a conversion; a painter would also leave its engine with the copy,
    // which costs again when the copy goes.
    if (picture.size() == QSize(width, height) && picture.devicePixelRatio() == 1)
        return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage copy(width, height, QImage::Format_ARGB32_Premultiplied);
    copy.fill(Qt::transparent);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(copy.rect(), picture);
    return copy;
}
