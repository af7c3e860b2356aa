#include "qr/FramePixels.h"

#include <QtEndian>

namespace {

// The layouts ZXing-cpp reads without a conversion of ours; None for the others.
ZXing::ImageFormat zxingFormat(QImage::Format format)
{
    // Qt's 32-bit formats are 0xAARRGGBB words: their byte order in memory follows the machine's.
    constexpr bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    switch (format) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: // a camera frame is opaque: alpha changes nothing
        return littleEndian ? ZXing::ImageFormat::BGRX : ZXing::ImageFormat::XRGB;
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        return ZXing::ImageFormat::RGBX;
    case QImage::Format_RGB888:
        return ZXing::ImageFormat::RGB;
    case QImage::Format_BGR888:
        return ZXing::ImageFormat::BGR;
    case QImage::Format_Grayscale8:
        return ZXing::ImageFormat::Lum;
    default:
        return ZXing::ImageFormat::None;
    }
}

ZXing::ImageView viewOf(const QImage &image, ZXing::ImageFormat format)
{
    return {image.constBits(), image.width(), image.height(), format, int(image.bytesPerLine())};
}

} // namespace

ZXing::ImageView ReadableView(const QImage &frame, QImage &converted)
{
    const ZXing::ImageFormat format = zxingFormat(frame.format());
    if (format != ZXing::ImageFormat::None)
        return viewOf(frame, format);
    converted = frame.convertToFormat(QImage::Format_RGB32);
    return viewOf(converted, zxingFormat(converted.format()));
}

QImage HalvedLuminance(const ZXing::ImageView &view)
{
    QImage half(view.width() / 2, view.height() / 2, QImage::Format_Grayscale8);
    const int step = view.pixStride();
    // A grey view has every index 0: its one byte counts as red, green and blue, and the weights add
    // up to the whole.
    const int red = ZXing::RedIndex(view.format());
    const int green = ZXing::GreenIndex(view.format());
    const int blue = ZXing::BlueIndex(view.format());
    for (int y = 0; y < half.height(); ++y) {
        const uint8_t *upper = view.data(0, 2 * y);
        const uint8_t *lower = view.data(0, 2 * y + 1);
        uchar *out = half.scanLine(y);
        for (int x = 0; x < half.width(); ++x, upper += 2 * step, lower += 2 * step) {
            const auto block = [&](int channel) {
                return unsigned(upper[channel]) + upper[step + channel] + lower[channel] +
                       lower[step + channel];
            };
            // ZXing-cpp's own weights (RGBToLum) over four pixels: the sum is four times as large.
            out[x] = uchar((306 * block(red) + 601 * block(green) + 117 * block(blue) + 0x800) >> 12);
        }
    }
    return half;
}
