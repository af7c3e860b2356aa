/*
 * Turns received bytes into a request, a response into bytes and a form body into fields. Framing
 * looks for the blank line that ends the head, parses what precedes it and takes as much body as
 * Content-Length states. It keeps nothing between calls, so the caller passes everything received
 * so far each time, until the result is no longer Incomplete.
 */
#include "HttpExchange.h"

#include <QList>
#include <QUrl>

namespace {

// Request line and header lines, or false when the head is not HTTP/1.x.
bool readHead(const QByteArray &head, HttpRequest &request)
{
    // Splitting at LF leaves a CR on each line but the last, which the trimming below removes.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1."))
        return false;
    request.method = requestLine[0];
    request.target = requestLine[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Refuses a line without a colon and one with an empty name.
        if (colon <= 0)
            return false;
        // A repeated header keeps its last value.
        request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return true;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    default:
        return status >= 500 ? "Internal Server Error" : "Status";
    }
}

} // namespace

HttpFraming FrameHttpRequest(const QByteArray &received, HttpRequest &request)
{
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return received.size() > MaxHttpRequestBytes ? HttpFraming::Invalid : HttpFraming::Incomplete;
    request = HttpRequest{};
    if (!readHead(received.left(headEnd), request))
        return HttpFraming::Invalid;
    bool ok = true;
    // Without the header the body is empty and the request ends with its head.
    const QByteArray length = request.headers.value("content-length", "0");
    const qsizetype size = length.toLongLong(&ok);
    if (!ok || size < 0 || headEnd + 4 + size > MaxHttpRequestBytes)
        return HttpFraming::Invalid;
    // The 4 is the blank line's CR LF CR LF: a head of 100 bytes with a length of 20 is complete
    // at 124.
    if (received.size() < headEnd + 4 + size)
        return HttpFraming::Incomplete;
    request.body = received.mid(headEnd + 4, size);
    return HttpFraming::Complete;
}

QByteArray HttpResponseBytes(const HttpResponse &response)
{
    return "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) +
           "\r\nContent-Type: " + response.contentType +
           "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
           "\r\nConnection: close\r\n\r\n" + response.body;
}

QMap<QString, QString> FormFields(const QByteArray &body)
{
    QMap<QString, QString> fields;
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        // The plus is replaced before the percent codes are decoded, so a+b%2Bc becomes "a b+c".
        const auto decode = [](QByteArray part) { return QUrl::fromPercentEncoding(part.replace('+', ' ')); };
        // Pieces without a name or an equals sign are skipped, so an empty body gives no fields; a
        // repeated name keeps its last value.
        if (equals > 0)
            fields.insert(decode(pair.left(equals)), decode(pair.mid(equals + 1)));
    }
    return fields;
}
