// Formula blocks embedded in question texts: "[[START FORMULA]]", a small XML document whose element
// formula/immagine holds the bytes of a picture file as hexadecimal digits, "[[END FORMULA]]".
#pragma once

#include "markup/Markup.h"

#include <QImage>
#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <optional>

class FormulaPictures;

inline constexpr QStringView FormulaStartMarker = u"[[START FORMULA]]";
inline constexpr QStringView FormulaEndMarker = u"[[END FORMULA]]";

// Shown in place of a formula block that gives no picture.
inline constexpr QLatin1String UnreadableFormulaMark("[?]");

// Limits of one formula picture: the bytes of its file and the pixels of each side.
inline constexpr qsizetype MaxPictureBytes = 8 * 1024 * 1024;
inline constexpr int MaxPictureSide = 4096;
inline constexpr qint64 MaxPicturePixels = qint64(MaxPictureSide) * MaxPictureSide;

// Replaces each formula block of text, in order, by the tag <IMG src="NAME"> of its picture, registered
// in pictures under the next free name, with the block's text alternative. A block without a picture
// (its XML unreadable, its hexadecimal text not a picture within the limits, the container full, or the
// block empty) becomes UnreadableFormulaMark and registers nothing, so later names still match the
// container. A start marker without an end marker after it, and an end marker without a start marker,
// stay in the text as they are.
QString ExtractFormulas(const QString &text, FormulaPictures &pictures);

// The first formula block of text, where it lies in text and its content (between the markers, blanks
// around it removed): the content is what the block's picture is known by.
struct FoundFormula {
    MarkedBlock place;
    QStringView content;
};
std::optional<FoundFormula> NextFormulaBlock(QStringView text);

// The picture a block's content gives, as a question shows it; null when it gives none, or when its
// file announces more than maxPixels (nothing is decoded then).
QImage DecodeFormulaPicture(const QString &content, qint64 maxPixels = MaxPicturePixels);

// The text of formula/immagine in the block's XML, line feeds removed; empty when the XML cannot be read,
// has a document type declaration, or has no such element.
QString ReadFormulaPicture(const QString &block);

// The formula's text alternative, said in place of its picture: the text of formula/testo in the
// block's XML, white space simplified; empty when there is none or the XML cannot be read.
QString ReadFormulaAlternative(const QString &block);

// The picture whose file bytes the hexadecimal text spells, in either letter case; characters other than
// hexadecimal digits are skipped. Null when DecodePictureFile gives none.
QImage DecodeHexPicture(QStringView hex, qint64 maxPixels = MaxPicturePixels);

// The picture of a picture file's bytes. Null unless the bytes are a raster picture (PNG, JPEG, BMP,
// GIF, WebP, TIFF, ICO, TGA or a netpbm file) within MaxPictureBytes and MaxPictureSide: drawings such
// as SVG may name other files to draw, which a Test's picture must never reach. The size the file
// announces is checked before anything is decoded: a file that announces none, or more than maxPixels,
// is refused undecoded.
QImage DecodePictureFile(const QByteArray &bytes, qint64 maxPixels = MaxPicturePixels);

// A new transparent picture of the given size with picture drawn over its whole area at full opacity.
QImage CopyPicture(const QImage &picture, int width, int height);
