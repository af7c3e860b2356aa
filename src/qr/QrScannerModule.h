// The QR scanner's module: the camera (Qt Multimedia) and the decoder (ZXing-cpp) in a library of
// their own, loaded when the scanner is first opened, so that a start that never scans never loads
// them. The module stays loaded until the process ends: scans may still run on its code.
#pragma once

#include "qr/FrameSource.h"
#include "shell/ModuleLoad.h"

#include <QImage>
#include <QString>
#include <QtPlugin>

#include <memory>
#include <optional>

class QrScannerModule
{
public:
    virtual ~QrScannerModule() = default;

    // The workstation's camera as a frame source.
    virtual std::unique_ptr<FrameSource> makeCameraFrameSource() const = 0;
    // The text of the QR code found in the image; nothing when there is none. Safe on any thread.
    virtual std::optional<QString> decodeQRText(const QImage &image) const = 0;
};

#define VQ_QR_SCANNER_MODULE_IID "veltclient.QrScannerModule/1"
Q_DECLARE_INTERFACE(QrScannerModule, VQ_QR_SCANNER_MODULE_IID)

using QrScannerModuleLoad = ModuleLoad<QrScannerModule>;

// Loads the module from its file (ClientState::QrScannerModulePath), or finds it already loaded.
QrScannerModuleLoad LoadQrScannerModule(const QString &path);
