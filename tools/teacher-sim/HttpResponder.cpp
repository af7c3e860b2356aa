/*
 * Gives each accepted connection its own buffer and frames that anew whenever bytes arrive. A
 * complete request goes to the handler, an invalid one gets a 400 without reaching it, and either
 * reply ends the connection.
 */
#include "HttpResponder.h"

#include <QTcpSocket>

#include <memory>

HttpResponder::HttpResponder(Handler handler, QObject *parent)
    : QObject(parent), m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so all are taken.
        while (QTcpSocket *socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

bool HttpResponder::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void HttpResponder::serve(QTcpSocket *socket)
{
    // Held by the lambda, so the bytes last from one arrival to the next.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
        *received += socket->readAll();
        HttpRequest request;
        const HttpFraming framing = FrameHttpRequest(*received, request);
        if (framing == HttpFraming::Incomplete)
            return;
        const HttpResponse response = framing == HttpFraming::Complete
                                          ? m_handler(request)
                                          : HttpResponse{400, "text/plain", "bad request\n"};
        disconnect(socket, &QTcpSocket::readyRead, socket, nullptr); // one request per connection
        socket->write(HttpResponseBytes(response));
        socket->disconnectFromHost(); // after what is still to be written
    });
    // Also frees the socket of a client that leaves before its request is complete.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}
