// The server address read from a QR code: the camera's frames are shown in the panel and scanned one
// at a time in the background; an address found is stored for the next start. The camera and the
// decoder are made by whoever wires the window (src/app), on the first scan.
#pragma once

#include "qr/FrameSource.h"
#include "qr/QrScanner.h"
#include "shell/Dialogs.h"

#include <QFrame>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class QrScanPanel;
}
class Announcer;

// What scans: the camera's frames and the decoder that reads them; or, when they cannot be made,
// why, for the student.
struct QrCamera {
    std::unique_ptr<FrameSource> Source;
    std::unique_ptr<QrScanner> Scanner;
    QString Error;
};
using QrCameraMaker = std::function<QrCamera()>;

class QrScanPanel : public QFrame
{
    Q_OBJECT

public:
    QrScanPanel(Dialogs &dialogs, QrCameraMaker makeCamera, QWidget *window);
    ~QrScanPanel() override;

    void retranslate();

    // Starts the camera and shows the panel; the first scan makes the camera.
    void ButtonQRScanClick();
    // Every frame is shown; it is scanned only when no scan runs.
    void GetImage(const QImage &frame);
    void ShowScanResult(const std::optional<QString> &text);
    void ButtonCloseQRScanClick();
    // Frames and results stop counting and the camera goes off; the panel stays as it is.
    void switchCameraOff();

Q_SIGNALS:
    // An address was stored: the client starts again to use it.
    void closeRequested();

private:
    bool prepareCamera();
    void endQRScan(Dialogs::Kind kind, const QString &text);

    std::unique_ptr<Ui::QrScanPanel> ui;
    Dialogs &m_dialogs;
    QrCameraMaker m_makeCamera;
    QrCamera m_camera;
    Announcer *m_announcer;
    bool m_scanning = false; // frames and results count only while the panel scans
};
