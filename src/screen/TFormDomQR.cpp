// The server address read from a QR code: the camera's frames are shown in PanelQRCode and scanned
// one at a time in the background; an address found is stored for the next start.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "qr/QrScannerModule.h"
#include "qr/ScanResult.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

void TFormDom::ButtonQRScanClick()
{
    Client().ServerIP.clear();
    ensureNoticePanels();
    if (!m_frameSource && !prepareQRScan())
        return;
    if (!m_frameSource->start()) {
        m_frameSource->stop();
        m_dialogs.show(Dialogs::Kind::Error, TxtCameraUnavailable);
        return;
    }
    ui->LabelScanQRCode->setText(TxtScanQRCode);
    ui->ImageQRCode->clear();
    ui->PanelQRCode->show();
    ui->PanelQRCode->raise();
    m_qrScanning = true;
}

// The camera and the decoder come from the scanner's module, loaded here on the first scan.
bool TFormDom::prepareQRScan()
{
    const QrScannerModuleLoad load = LoadQrScannerModule(Client().QrScannerModulePath);
    if (!load.module) {
        m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtQRReaderMissing, {load.error}));
        return false;
    }
    const QrScannerModule *module = load.module;
    m_qrScanner =
        std::make_unique<QrScanner>([module](const QImage &frame) { return module->decodeQRText(frame); });
    connect(m_qrScanner.get(), &QrScanner::scanned, this, &TFormDom::ShowScanResult);
    m_frameSource = m_makeFrameSource ? m_makeFrameSource() : module->makeCameraFrameSource();
    connect(m_frameSource.get(), &FrameSource::frameReady, this, &TFormDom::GetImage);
    connect(m_frameSource.get(), &FrameSource::failed, this, [this] {
        if (m_qrScanning)
            endQRScan(Dialogs::Kind::Error, TxtCameraUnavailable);
    });
    return true;
}

// Every frame is shown; it is scanned only when no scan runs.
void TFormDom::GetImage(const QImage &frame)
{
    if (!m_qrScanning)
        return;
    ui->ImageQRCode->setPixmap(QPixmap::fromImage(frame));
    m_qrScanner->GetImage(frame);
}

void TFormDom::ShowScanResult(const std::optional<QString> &text)
{
    if (!m_qrScanning)
        return; // a scan that ended after the panel was closed
    ui->LabelScanQRCode->setText(NextScanProgress(ui->LabelScanQRCode->text(), TxtScanQRCode));
    switch (TakeScanResult(text, Client().NetLocalFilePath)) {
    case ScanOutcome::NothingFound:
        return;
    case ScanOutcome::AddressStored:
        switchCameraOff();
        ui->PanelQRCode->hide();
        m_dialogs.show(Dialogs::Kind::Information, TxtIPAcquiredRestart, [this] { Chiudi(); });
        return;
    case ScanOutcome::AddressNotStored:
        endQRScan(Dialogs::Kind::Warning, TxtSettingsNotSaved);
        return;
    case ScanOutcome::NotAnAddress:
        endQRScan(Dialogs::Kind::Error, TxtDecodedIPInvalid);
        return;
    }
}

void TFormDom::ButtonCloseQRScanClick()
{
    switchCameraOff();
    ui->PanelQRCode->hide();
}

void TFormDom::switchCameraOff()
{
    m_qrScanning = false;
    if (m_frameSource)
        m_frameSource->stop();
}

// The camera goes off at once; the panel closes when the student has read why.
void TFormDom::endQRScan(Dialogs::Kind kind, const QString &text)
{
    switchCameraOff();
    m_dialogs.show(kind, text, [this] { ui->PanelQRCode->hide(); });
}
