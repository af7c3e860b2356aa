// One background scan at a time over the frames offered: a frame offered while a scan runs is not
// scanned (dropped, not queued), so scanning never falls behind the camera.
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>

#include <optional>

class QrScanner : public QObject
{
    Q_OBJECT

public:
    explicit QrScanner(QObject *parent = nullptr);
    ~QrScanner() override;

    // Starts a scan of a copy of the whole frame unless one runs; whether it started.
    bool GetImage(const QImage &frame);
    bool isBusy() const { return m_busy; }

Q_SIGNALS:
    // A scan has ended: the decoded text, or nothing when the frame held no code.
    void scanned(const std::optional<QString> &text);

private:
    bool m_busy = false; // QRScanBusy: set and cleared on this object's thread only
    QFutureWatcher<std::optional<QString>> m_watcher;
};
