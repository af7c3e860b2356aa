/*
 * Streams one HTTP reply into a QSaveFile, hashing it on the way when a hash is expected, and
 * reports the result through a callback at most once. Each call makes a Download owned by the
 * network manager; start() ties the reply's signals to readBody() and replyFinished(), and
 * success, refusal and deadline alike end in finish().
 */
#include "update/DownloadFile.h"

#include "codec/GcryptLibrary.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <gcrypt.h>

namespace {

const QByteArray UserAgent =
    QByteArrayLiteral("Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko");

// A running download: the reply, the file being written and the hash of what was written.
class Download : public QObject
{
public:
    Download(QNetworkAccessManager &network, const QString &localPath, const DownloadLimits &limits,
             std::function<void(const QString &)> then)
        : QObject(&network), m_network(network), m_file(localPath), m_limits(limits), m_then(std::move(then))
    {
    }

    ~Download() override
    {
        if (m_hash)
            gcry_md_close(m_hash);
    }

    void start(const QUrl &address)
    {
        // A failure here runs the continuation before DownloadFile() returns, while m_reply is
        // still null.
        if (!m_file.open(QIODevice::WriteOnly) || !openHash())
            return finish(MarkerLocalFileFailed);
        QNetworkRequest request(address);
        request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
        request.setTransferTimeout(m_limits.StallMs);
        m_reply = m_network.get(request);
        m_reply->setParent(this);
        m_reply->setReadBufferSize(m_limits.ReadBufferBytes);
        connect(m_reply, &QNetworkReply::readyRead, this, &Download::readBody);
        connect(m_reply, &QNetworkReply::finished, this, &Download::replyFinished);
        if (m_limits.DeadlineMs < 0)
            return;
        m_deadline.setSingleShot(true);
        connect(&m_deadline, &QTimer::timeout, this, [this] { finish(MarkerRemoteFileUnreadable); });
        m_deadline.start(m_limits.DeadlineMs);
    }

private:
    bool openHash()
    {
        // With no hash expected this succeeds and leaves m_hash null, which is what the later
        // steps test to skip hashing.
        return m_limits.Sha256.isEmpty() || (GcryptReady() && gcry_md_open(&m_hash, GCRY_MD_SHA256, 0) == 0);
    }

    bool statusOk() const
    {
        // Without an HTTP answer the attribute is missing and converts to 0, outside 200–299.
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        return status >= 200 && status < 300;
    }

    QString overLengthMarker() const
    {
        // When a hash is given, MaxBytes is the exact length expected, so a longer body
        // contradicts the hash's expectation rather than a mere bound.
        return m_limits.Sha256.isEmpty() ? MarkerRemoteFileUnreadable : MarkerSignatureInvalid;
    }

    bool overLength(qint64 total) const { return m_limits.MaxBytes >= 0 && total > m_limits.MaxBytes; }

    void readBody()
    {
        if (!statusOk()) // an error page is not the file
            return finish(MarkerRemoteFileUnreadable);
        // A missing length reads as 0 and passes; the count of received bytes below then catches a
        // long body. With MaxBytes 65536, an announced 70000 is refused before its bytes are
        // written.
        const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (overLength(announced))
            return finish(overLengthMarker());
        const QByteArray chunk = m_reply->readAll();
        m_received += chunk.size();
        if (overLength(m_received))
            return finish(overLengthMarker());
        if (m_hash)
            gcry_md_write(m_hash, chunk.constData(), size_t(chunk.size()));
        if (m_file.write(chunk) != chunk.size())
            return finish(MarkerLocalFileFailed);
    }

    void replyFinished()
    {
        if (m_reply->error() != QNetworkReply::NoError || !statusOk())
            return finish(MarkerRemoteFileUnreadable);
        // Bytes may still wait in the buffer when the reply finishes. This last read can itself
        // refuse the body, hence the look at m_done before going on to commit.
        readBody();
        if (m_done)
            return;
        if (m_hash && !matchesHash())
            return finish(MarkerSignatureInvalid);
        finish(m_file.commit() ? QString() : MarkerLocalFileFailed);
    }

    bool matchesHash() const
    {
        // Reading the digest finalizes the hash, so this must come after the last gcry_md_write().
        const QByteArray digest(reinterpret_cast<const char *>(gcry_md_read(m_hash, GCRY_MD_SHA256)), 32);
        // readBody() has already refused a longer body; the equality also refuses a shorter one,
        // such as 999 bytes of 1000.
        return m_received == m_limits.MaxBytes && digest == m_limits.Sha256;
    }

    // Runs the continuation once, then goes: a refused body is dropped with the file being written.
    void finish(const QString &error)
    {
        if (m_done)
            return;
        m_done = true;
        if (!error.isEmpty())
            m_file.cancelWriting();
        if (m_reply) {
            // abort() emits finished at once; disconnecting first keeps it from re-entering
            // replyFinished().
            m_reply->disconnect(this);
            m_reply->abort();
        }
        // Deletion is deferred because this often runs inside a signal of the reply or the timer,
        // both owned by this object.
        deleteLater();
        // Taken out first: the continuation may destroy the network, and this download with it.
        const auto then = std::move(m_then);
        // No member may be touched after this call.
        then(error);
    }

    QNetworkAccessManager &m_network;
    QSaveFile m_file;
    DownloadLimits m_limits;
    std::function<void(const QString &)> m_then;
    QNetworkReply *m_reply = nullptr;
    QTimer m_deadline;
    gcry_md_hd_t m_hash = nullptr;
    qint64 m_received = 0;
    bool m_done = false;
};

} // namespace

void DownloadFile(QNetworkAccessManager &network, const QUrl &address, const QString &localPath,
                  const DownloadLimits &limits, std::function<void(const QString &error)> then)
{
    (new Download(network, localPath, limits, std::move(then)))->start(address);
}
