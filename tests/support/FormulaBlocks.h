// Formula blocks made on the spot: a plain picture saved as PNG, its bytes in hexadecimal, the XML around.
#pragma once

#include "markup/Formulas.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

inline QByteArray PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    // A buffer has no file name whose suffix could tell the format, so PNG is named outright.
    picture.save(&file, "PNG");
    return bytes;
}

inline QByteArray PngBytes(int width, int height, const QColor &colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return PngBytes(picture);
}

inline QString PngHex(int width, int height, const QColor &colour = Qt::blue)
{
    // toHex gives lower-case digits; they are raised to upper case here, so a byte 0x89 reads 89
    // and 0xff reads FF.
    return QString::fromLatin1(PngBytes(width, height, colour).toHex().toUpper());
}

inline QString FormulaXml(const QString &hex)
{
    return QStringLiteral("<formula><immagine>") + hex + QStringLiteral("</immagine></formula>");
}

// With the formula's text alternative beside its picture.
inline QString FormulaXml(const QString &hex, const QString &alternative)
{
    return QStringLiteral("<formula><immagine>") + hex + QStringLiteral("</immagine><testo>") +
           alternative.toHtmlEscaped() + QStringLiteral("</testo></formula>");
}

inline QString FormulaBlock(const QString &content)
{
    return FormulaStartMarker.toString() + content + FormulaEndMarker.toString();
}

inline QString PictureBlock(const QColor &colour)
{
    // The size is fixed at 4 by 3 pixels, so two blocks made here differ by their colour alone.
    return FormulaBlock(FormulaXml(PngHex(4, 3, colour)));
}
