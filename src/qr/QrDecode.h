// Reading the text of a QR code in a picture.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The text of the QR code found in the image; nothing when there is none.
std::optional<QString> DecodeQRText(const QImage &image);
