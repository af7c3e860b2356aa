// Decoding one 1280 × 720 camera frame the client's way against ZXing-cpp's own ReadBarcode on the
// same pixels (the floor), for a frame with a code and for one without (most frames while scanning).
// A camera at 30 frames a second gives a new frame every 33 ms.
#include "RatioMain.h"
#include "qr/QrDecode.h"
#include "support/QrFrames.h"

#include <ZXing/ReadBarcode.h>

#include <cstdio>

namespace {

const QImage &frame(bool withCode)
{
    static const QImage code = CameraFrame(QStringLiteral("192.168.1.20"), {300, 3, 25});
    static const QImage empty = CameraFrame(QString(), {300, 0, 25});
    return withCode ? code : empty;
}

void clientDecode(benchmark::State &state, bool withCode)
{
    const QImage &image = frame(withCode);
    for (auto _ : state) {
        const auto text = DecodeQRText(image);
        if (text.has_value() != withCode)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(text);
    }
}

void zxingFloor(benchmark::State &state, bool withCode)
{
    const QImage &image = frame(withCode); // Format_RGB32: B, G, R, X bytes in memory
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::BGRX,
                                int(image.bytesPerLine()));
    const auto hints = ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode);
    for (auto _ : state) {
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        if (result.isValid() != withCode)
            state.SkipWithError("wrong result");
        benchmark::DoNotOptimize(result);
    }
}

void DecodeFrameWithCode(benchmark::State &state)
{
    clientDecode(state, true);
}
void ReadBarcodeWithCode(benchmark::State &state)
{
    zxingFloor(state, true);
}
void DecodeFrameWithoutCode(benchmark::State &state)
{
    clientDecode(state, false);
}
void ReadBarcodeWithoutCode(benchmark::State &state)
{
    zxingFloor(state, false);
}

} // namespace

BENCHMARK(DecodeFrameWithCode)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);
BENCHMARK(ReadBarcodeWithCode)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);
BENCHMARK(DecodeFrameWithoutCode)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);
BENCHMARK(ReadBarcodeWithoutCode)->Unit(benchmark::kMillisecond)->Apply(FiveRepetitions);

int main(int argc, char **argv)
{
    std::printf("Frame interval at 30 frames a second: 33 ms\n");
    return RunWithRatios(argc, argv,
                         {{"DecodeFrameWithCode", "ReadBarcodeWithCode", 1.5, {}},
                          {"DecodeFrameWithoutCode", "ReadBarcodeWithoutCode", 1.5, {}}});
}
