/*
 * Runs a scan from the click that starts the camera to the message that ends it. Frames go from
 * the source to GetImage, which shows them and passes them to the scanner; the scanner's results
 * come back to ShowScanResult, which waits for more, reports a stored address or ends the scan
 * with an error. m_scanning gates both paths, so whatever arrives after the end is dropped.
 */
#include "screen/QrScanPanel.h"

#include "ui_QrScanPanel.h"

#include "qr/ScanResult.h"
#include "screen/Captions.h"
#include "screen/PanelRefit.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"
#include "widgets/Announcer.h"
#include "widgets/SvgIcon.h"

namespace {
const QSize DesignedSize(310, 335);
} // namespace

QrScanPanel::QrScanPanel(Dialogs &dialogs, QrCameraMaker makeCamera, QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::QrScanPanel>()), m_dialogs(dialogs),
      m_makeCamera(std::move(makeCamera)), m_announcer(new Announcer(this))
{
    ui->setupUi(this);
    RefitWhenTextsChange(this, [this] { FitPanelToTexts(this, DesignedSize); });
    m_announcer->setObjectName(QStringLiteral("ScanAnnouncer"));
    SetSvgIcons(this);
    connect(ui->ButtonCloseQRScan, &QAbstractButton::clicked, this, &QrScanPanel::ButtonCloseQRScanClick);
    retranslate();
}

QrScanPanel::~QrScanPanel() = default;

void QrScanPanel::retranslate()
{
    ShowCaptions(this);
}

void QrScanPanel::ButtonQRScanClick()
{
    // The address is emptied before the camera is tried, so it stays empty when the camera fails.
    Client().ServerIP.clear();
    if (!m_camera.Source && !prepareCamera())
        return;
    if (!m_camera.Source->start()) {
        m_camera.Source->stop();
        m_dialogs.show(Dialogs::Kind::Error, TxtCameraUnavailable);
        return;
    }
    ui->LabelScanQRCode->setText(TxtScanQRCode);
    ui->ImageQRCode->clear();
    FitPanelToTexts(this, DesignedSize);
    show();
    raise();
    m_announcer->announce(TxtScanQRCode); // once: its progress dots change at every scan
    // Set last: frames that arrive while start() runs are dropped, and a failure signalled then is
    // reported once, by the return value above.
    m_scanning = true;
}

bool QrScanPanel::prepareCamera()
{
    QrCamera camera = m_makeCamera ? m_makeCamera() : QrCamera{};
    // Both parts are needed. With one missing, m_camera stays empty and the next click tries to
    // make them again.
    if (!camera.Source || !camera.Scanner) {
        m_dialogs.show(Dialogs::Kind::Error, camera.Error);
        return false;
    }
    m_camera = std::move(camera);
    // Connected once for each camera kept, as this runs only while there is no source; a second
    // connection would handle every result twice.
    connect(m_camera.Scanner.get(), &QrScanner::scanned, this, &QrScanPanel::ShowScanResult);
    connect(m_camera.Source.get(), &FrameSource::frameReady, this, &QrScanPanel::GetImage);
    connect(m_camera.Source.get(), &FrameSource::failed, this, [this] {
        if (m_scanning)
            endQRScan(Dialogs::Kind::Error, TxtCameraUnavailable);
    });
    return true;
}

void QrScanPanel::GetImage(const QImage &frame)
{
    if (!m_scanning)
        return;
    ui->ImageQRCode->setPixmap(QPixmap::fromImage(frame));
    m_camera.Scanner->GetImage(frame);
}

void QrScanPanel::ShowScanResult(const std::optional<QString> &text)
{
    if (!m_scanning)
        return; // a scan that ended after the panel was closed
    // The label's own text holds the progress, which is why a new scan resets it to TxtScanQRCode.
    ui->LabelScanQRCode->setText(NextScanProgress(ui->LabelScanQRCode->text(), TxtScanQRCode));
    switch (TakeScanResult(text, Client().NetLocalFilePath)) {
    case ScanOutcome::NothingFound:
        return;
    case ScanOutcome::AddressStored:
        switchCameraOff();
        hide();
        m_dialogs.show(Dialogs::Kind::Information, TxtIPAcquiredRestart, [this] { Q_EMIT closeRequested(); });
        return;
    case ScanOutcome::AddressNotStored:
        endQRScan(Dialogs::Kind::Warning, TxtSettingsNotSaved);
        return;
    case ScanOutcome::NotAnAddress:
        endQRScan(Dialogs::Kind::Error, TxtDecodedIPInvalid);
        return;
    }
}

void QrScanPanel::ButtonCloseQRScanClick()
{
    switchCameraOff();
    hide();
}

void QrScanPanel::switchCameraOff()
{
    // Cleared before the source stops, so that a frame or failure signalled during stop() is
    // ignored.
    m_scanning = false;
    if (m_camera.Source)
        m_camera.Source->stop();
}

// The camera goes off at once; the panel closes when the student has read why.
void QrScanPanel::endQRScan(Dialogs::Kind kind, const QString &text)
{
    switchCameraOff();
    m_dialogs.show(kind, text, [this] { hide(); });
}
