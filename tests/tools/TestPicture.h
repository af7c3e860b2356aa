// A small PNG made on the spot, for sources that name picture files.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray PngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
