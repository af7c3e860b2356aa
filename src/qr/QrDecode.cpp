#include "QrDecode.h"

#include <ZXing/ReadBarcode.h>

namespace {

// Below this width a halved frame would lose the modules of a small code.
constexpr int HalvingMinimumWidth = 640;

std::optional<QString> readGrey(const QImage &grey)
{
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

} // namespace

std::optional<QString> DecodeQRText(const QImage &image)
{
    // The decoder binarises luminance: handing it one grey byte per pixel spares it the colour.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    if (grey.isNull())
        return std::nullopt;
    // A camera's noise on large, straight modules defeats the binariser; a frame halved with
    // averaging evens the noise out and costs a quarter of the full reading, which follows only when
    // the halved one found nothing (a small or far code).
    if (grey.width() >= HalvingMinimumWidth) {
        const QImage half = grey.scaled(grey.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (std::optional<QString> text = readGrey(half))
            return text;
    }
    return readGrey(grey);
}
