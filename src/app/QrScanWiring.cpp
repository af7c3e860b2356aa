/*
 * Gives the window a maker that loads the scanner module when called and returns a frame source
 * with its decoder, or two nulls and an error text.
 */
#include "app/QrScanWiring.h"

#include "qr/QrScannerModule.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

void WireQrScanner(TFormDom &window, FrameSourceMaker makeFrames)
{
    window.setQrCameraMaker([makeFrames = std::move(makeFrames)]() -> QrCamera {
        const QrScannerModuleLoad load = LoadQrScannerModule(Client().QrScannerModulePath);
        if (!load.module)
            return {nullptr, nullptr, FillPlaceholders(TxtQRReaderMissing, {load.error})};
        // The decoder keeps this pointer after load is gone, so the module must outlive the
        // scanner.
        const QrScannerModule *module = load.module;
        return {makeFrames ? makeFrames() : module->makeCameraFrameSource(),
                std::make_unique<QrScanner>(
                    [module](const QImage &frame) { return module->decodeQRText(frame); }),
                QString()};
    });
}
