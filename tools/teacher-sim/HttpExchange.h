// One HTTP/1.1 request and its response, as the lookup service of teacher-sim needs them: a request
// with its body read by Content-Length, a response that closes the connection.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

struct HttpRequest {
    QByteArray method;
    QByteArray target;
    QMap<QByteArray, QByteArray> headers; // names lower-cased
    QByteArray body;
};

struct HttpResponse {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
};

enum class HttpFraming { Incomplete, Complete, Invalid };

// Largest request accepted, head and body together.
constexpr qsizetype MaxHttpRequestBytes = 65536;

// Reads one request from the start of what a connection has received so far.
HttpFraming FrameHttpRequest(const QByteArray &received, HttpRequest &request);

// The response as sent: status line, Content-Type, Content-Length, Connection: close, body.
QByteArray HttpResponseBytes(const HttpResponse &response);

// The fields of an application/x-www-form-urlencoded body ("+" is a blank).
QMap<QString, QString> FormFields(const QByteArray &body);
