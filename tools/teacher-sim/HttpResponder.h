// A minimal HTTP/1.1 server: one request per connection, answered by a handler, then closed.
#pragma once

#include "HttpExchange.h"

#include <QHostAddress>
#include <QTcpServer>

#include <functional>

class HttpResponder : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<HttpResponse(const HttpRequest &request)>;

    explicit HttpResponder(Handler handler, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QString errorString() const { return m_server.errorString(); }

private:
    void serve(QTcpSocket *socket);

    Handler m_handler;
    QTcpServer m_server;
};
