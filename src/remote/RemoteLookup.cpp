/*
 * Runs one lookup at a time and reports how it ended through a single finished signal. A timeout
 * or an overlong reply is turned into an abort, so these cases reach conclude by the same path as
 * a normal end. m_reply is set only while a lookup is under way; conclude and drop both clear it
 * before letting go of the reply.
 */
#include "remote/RemoteLookup.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace {

const QByteArray UserAgent = "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";

} // namespace

RemoteLookup::RemoteLookup(const QUrl &service, std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent), m_service(service)
{
    m_limit.setSingleShot(true);
    m_limit.setInterval(timeLimit);
    // Aborting ends the reply at once, with an error: conclude reports the failure.
    connect(&m_limit, &QTimer::timeout, this, [this] {
        if (m_reply)
            m_reply->abort();
    });
}

RemoteLookup::~RemoteLookup()
{
    drop();
}

void RemoteLookup::start(const QString &teacherCode, quint8 language)
{
    drop();
    m_code = teacherCode;
    QNetworkRequest request(LookupEndpoint(m_service));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent);
    m_reply = m_network.post(request, LookupFormBody(language, teacherCode));
    // One byte over the bound is enough to know; the reply holds no more than that in memory.
    m_reply->setReadBufferSize(MaxReplyBytes + 1);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RemoteLookup::refuseOverlong);
    connect(m_reply, &QNetworkReply::readyRead, this, &RemoteLookup::refuseOverlong);
    connect(m_reply, &QNetworkReply::finished, this, &RemoteLookup::conclude);
    m_limit.start();
}

void RemoteLookup::refuseOverlong()
{
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // Without a Content-Length the announced size reads as 0, and the bytes received decide. The
    // abort can run conclude at once and clear m_reply, so nothing may use it afterwards.
    if (announced > MaxReplyBytes || m_reply->bytesAvailable() > MaxReplyBytes)
        m_reply->abort();
}

void RemoteLookup::conclude()
{
    m_limit.stop();
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    reply->deleteLater();
    LookupResult result;
    // Reading one byte past the bound tells a full reply from an overlong one: 16384 bytes are
    // parsed, 16385 leave the result at Failed.
    const QByteArray body = reply->read(MaxReplyBytes + 1);
    if (reply->error() == QNetworkReply::NoError && body.size() <= MaxReplyBytes)
        result = ParseLookupReply(body, reply->rawHeader("Content-Type"));
    result.TeacherCode = m_code;
    Q_EMIT finished(result);
}

void RemoteLookup::drop()
{
    m_limit.stop();
    if (!m_reply)
        return;
    QNetworkReply *reply = std::exchange(m_reply, nullptr);
    // Must come before the abort, whose finished signal would otherwise run conclude with m_reply
    // already null.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}
