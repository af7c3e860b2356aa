// A tiny HTTP/1.1 server on 127.0.0.1 (a free port) serving fixed answers by path, one request per
// connection. A body is written in slices as the socket drains, so a large one is never copied whole
// into the socket's buffer. It can also stop part-way, or never answer, to play a stalled site; send a
// short body over and over, to play one that never ends; trickle it a byte at a time; or send it at a
// site's pace.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

class LoopbackHttpServer : public QTcpServer
{
public:
    struct Response {
        int Status = 200;
        QByteArray Body;
        qint64 StopAfter = -1;      // send only this many body bytes, then keep silent; -1: all
        bool AnnounceLength = true; // false: no Content-Length, the end of the body closes the connection
        bool Silent = false;        // read the request and never answer
        qint64 Repeat = 1;          // the body is sent this many times over
        int TrickleMs = 0;          // > 0: one byte of the body every TrickleMs
        qint64 BytesPerSecond = 0;  // > 0: the body at no more than this pace
    };

    LoopbackHttpServer()
    {
        connect(this, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
        listen(QHostAddress::LocalHost, 0);
    }

    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    void serve(const QString &path, const Response &response) { m_routes.insert(path, response); }

    QStringList requested;    // paths, in the order asked
    qint64 bodyBytesSent = 0; // on every connection, handed to the sockets

private:
    static constexpr qint64 Slice = 256 * 1024;

    void accept()
    {
        while (QTcpSocket *socket = nextPendingConnection()) {
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { readRequest(socket); });
        }
    }

    void readRequest(QTcpSocket *socket)
    {
        QByteArray &head = m_heads[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        const QString path = QString::fromLatin1(head.split(' ').value(1));
        disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
        m_heads.remove(socket);
        requested << path;
        const Response response = m_routes.value(path, Response{404, "not here", -1, true, false});
        if (!response.Silent)
            answer(socket, response);
    }

    // count bytes of the body sent over and over, from offset on.
    static QByteArray repeated(const QByteArray &body, qint64 offset, qint64 count)
    {
        QByteArray bytes;
        bytes.reserve(count);
        while (bytes.size() < count) {
            const qint64 at = (offset + bytes.size()) % body.size();
            bytes.append(body.constData() + at, std::min(body.size() - at, count - bytes.size()));
        }
        return bytes;
    }

    void answer(QTcpSocket *socket, const Response &response)
    {
        const qint64 total = response.Body.size() * response.Repeat;
        QByteArray header = "HTTP/1.1 " + QByteArray::number(response.Status) + " X\r\nConnection: close\r\n";
        if (response.AnnounceLength)
            header += "Content-Length: " + QByteArray::number(total) + "\r\n";
        socket->write(header + "\r\n");
        const qint64 end = response.StopAfter >= 0 ? response.StopAfter : total;
        const qint64 slice = response.TrickleMs > 0 ? 1 : Slice;
        auto sent = std::make_shared<qint64>(0);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        // What the pace allows by now, beyond what was sent.
        const auto allowed = [clock, sent, pace = response.BytesPerSecond] {
            return pace > 0 ? clock->elapsed() * pace / 1000 - *sent : Slice;
        };
        const auto more = [this, socket, body = response.Body, end, slice, sent, allowed,
                           stops = response.StopAfter >= 0] {
            if (socket->bytesToWrite() > Slice)
                return;
            if (*sent >= end) {
                if (!stops)
                    socket->disconnectFromHost();
                return;
            }
            const qint64 n = std::min({slice, end - *sent, allowed()});
            if (n <= 0)
                return;
            socket->write(repeated(body, *sent, n));
            *sent += n;
            bodyBytesSent += n;
        };
        if (response.TrickleMs > 0 || response.BytesPerSecond > 0) {
            auto *ticks = new QTimer(socket);
            ticks->setTimerType(Qt::PreciseTimer);
            connect(ticks, &QTimer::timeout, socket, more);
            ticks->start(response.TrickleMs > 0 ? response.TrickleMs : 1);
            if (response.TrickleMs > 0)
                return;
        }
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    }

    QHash<QString, Response> m_routes;
    QHash<QTcpSocket *, QByteArray> m_heads;
};
