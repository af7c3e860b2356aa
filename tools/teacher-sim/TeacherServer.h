// The listening socket: one TeacherSession per accepted connection, all on one event loop.
#pragma once

#include "TeacherSession.h"

#include <QHostAddress>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

// "127.0.0.1:6573", or "[::1]:6573" for an IPv6 address.
QString EndpointText(const QHostAddress &address, quint16 port);

class TeacherServer : public QObject
{
    Q_OBJECT

public:
    using Printer = std::function<void(const QString &line)>;

    // Every event is printed as "KIND <peer> text" through print.
    TeacherServer(TeacherContext &context, Printer print, QObject *parent = nullptr);

    bool listen(const QHostAddress &address, quint16 port);
    QString errorString() const { return m_server.errorString(); }
    quint16 port() const { return m_server.serverPort(); }
    QString endpoint() const { return EndpointText(m_server.serverAddress(), m_server.serverPort()); }

private:
    void acceptPending();
    void serve(QTcpSocket *socket);

    TeacherContext &m_context;
    Printer m_print;
    QTcpServer m_server;
};
