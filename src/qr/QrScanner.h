// One background scan at a time over the frames offered: a frame offered while a scan runs is not
// scanned (dropped, not queued), so scanning never falls behind the camera.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class QrScanner : public QObject
{
    Q_OBJECT

public:
    // The text of the QR code in a frame, or nothing; runs on a pool thread.
    using Decoder = std::function<std::optional<QString>(const QImage &frame)>;

    explicit QrScanner(Decoder decode, QObject *parent = nullptr);
    ~QrScanner() override;

    // Starts a scan of a copy of the whole frame unless one runs; whether it started.
    bool GetImage(const QImage &frame);
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    // A scan has ended: the decoded text, or nothing when the frame held no code.
    void scanned(const std::optional<QString> &text);

private:
    Decoder m_decode;
    bool m_busy = false; // QRScanBusy: set and cleared on this object's thread only
    QFutureWatcher<std::optional<QString>> m_watcher;
};
