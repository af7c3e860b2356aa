// The remote access lookup: asks the lookup service for the server of a teacher's code. The request
// runs on the network access manager's own threads; the result comes back on the owner's thread.
#pragma once

#include "remote/LookupReply.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkReply;

class RemoteLookup : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{15000};
    // A real reply is a few hundred bytes; a longer one is refused as soon as it is announced or
    // received, so a service that sends without end neither fills the memory nor holds the window.
    static constexpr qint64 MaxReplyBytes = 16 * 1024;

    // service: scheme, host and port of the lookup service; a lookup that has no complete reply
    // within timeLimit, or whose reply is longer than MaxReplyBytes, has failed.
    explicit RemoteLookup(const QUrl &service, std::chrono::milliseconds timeLimit = DefaultTimeLimit,
                          QObject *parent = nullptr);
    ~RemoteLookup() override;

    // Looks up the teacher's code, asking for the service's messages in the language (0 English,
    // 1 Italian, 2 Portuguese). A lookup still running is dropped without a result.
    void start(const QString &teacherCode, quint8 language);

Q_SIGNALS:
    void finished(const LookupResult &result);

private:
    void refuseOverlong();
    void conclude();
    void drop();

    QUrl m_service;
    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QTimer m_limit;
    QString m_code;
};

// The service the client was built with.
QUrl BuiltLookupService();
// Where the lookup is posted on a service.
QUrl LookupEndpoint(const QUrl &service);
// The request's form: LNG (EN, IT or PT) and CODDOC, values URL-encoded.
QByteArray LookupFormBody(quint8 language, const QString &teacherCode);
