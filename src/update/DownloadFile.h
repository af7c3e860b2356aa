// One HTTP download into a local file, on QNetworkAccessManager's own asynchrony. The body goes to
// the file as it arrives, through a bounded read buffer, so memory does not grow with its size. The
// file is written beside its final path and takes that path only once the whole body arrived and
// passed its checks: a failed or refused download never leaves a file to be handed over.
#pragma once

#include "update/UpdateMarkers.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QUrl;

struct DownloadLimits {
    qint64 MaxBytes = -1; // a longer body is refused; -1: no bound
    QByteArray Sha256;    // when set, the body must be exactly MaxBytes long with this hash
    int StallMs = 30000;  // no byte for this long (the answer included) ends the download
    int DeadlineMs = -1;  // the whole download within this, however it trickles; -1: no bound
    qint64 ReadBufferBytes = 1 << 20;
};

// Downloads address into localPath (created or replaced); then runs with "" on success or a marker:
// MarkerLocalFileFailed when the file cannot be made or written, MarkerRemoteFileUnreadable for no
// answer, an HTTP error status, a broken, stalled or overdue transfer or a body over MaxBytes without a hash,
// MarkerSignatureInvalid when the body breaks the expectation of a hash. The download lives as a child
// of network: destroying that ends it without running then.
void DownloadFile(QNetworkAccessManager &network, const QUrl &address, const QString &localPath,
                  const DownloadLimits &limits, std::function<void(const QString &error)> then);
