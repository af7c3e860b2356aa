#include "qr/QrDecode.h"

#include "qr/FramePixels.h"

#include <ZXing/ReadBarcode.h>

namespace {

// Below this width a halved frame would lose the modules of a small code.
constexpr int HalvingMinimumWidth = 640;

std::optional<QString> read(const ZXing::ImageView &view)
{
    const ZXing::Result result =
        ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!result.isValid())
        return std::nullopt;
    return QString::fromStdString(result.text());
}

std::optional<QString> readHalved(const ZXing::ImageView &view)
{
    const QImage half = HalvedLuminance(view);
    return read(
        {half.constBits(), half.width(), half.height(), ZXing::ImageFormat::Lum, int(half.bytesPerLine())});
}

} // namespace

std::optional<QString> DecodeQRText(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    QImage converted;
    const ZXing::ImageView view = ReadableView(image, converted);
    // A camera's noise on large, straight modules defeats the binariser; a frame halved with
    // averaging evens the noise out and costs a quarter of the full reading, which follows only when
    // the halved one found nothing (a small or far code). The full reading is handed the frame's own
    // pixels and the halved one is made from them in one pass: a frame without a code, most frames,
    // then costs the decoder's own reading and little more.
    if (image.width() >= HalvingMinimumWidth) {
        if (std::optional<QString> text = readHalved(view))
            return text;
    }
    return read(view);
}
