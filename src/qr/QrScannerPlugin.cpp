// The module's entry: what QrScannerModule offers, served by the camera frame source and the decoder
// linked into it.
#include "qr/FrameSource.h"
#include "qr/QrDecode.h"
#include "qr/QrScannerModule.h"

#include <QObject>

class QrScannerPlugin : public QObject, public QrScannerModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VQ_QR_SCANNER_MODULE_IID)
    Q_INTERFACES(QrScannerModule)

public:
    std::unique_ptr<FrameSource> makeCameraFrameSource() const override { return MakeCameraFrameSource(); }
    std::optional<QString> decodeQRText(const QImage &image) const override { return DecodeQRText(image); }
};

#include "QrScannerPlugin.moc"
