#include "TeacherServer.h"

#include <QTcpSocket>

#include <memory>

namespace {

// Room for a whole classroom connecting in the same second.
constexpr int ListenBacklog = 1024;

} // namespace

QString EndpointText(const QHostAddress &address, quint16 port)
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return host + QLatin1Char(':') + QString::number(port);
}

TeacherServer::TeacherServer(const TeacherContext &context, Printer print, QObject *parent)
    : QObject(parent), m_context(context), m_print(std::move(print))
{
    m_server.setListenBacklogSize(ListenBacklog);
    connect(&m_server, &QTcpServer::newConnection, this, &TeacherServer::acceptPending);
}

bool TeacherServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port);
}

void TeacherServer::acceptPending()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        serve(socket);
}

void TeacherServer::serve(QTcpSocket *socket)
{
    const QString peer = EndpointText(socket->peerAddress(), socket->peerPort());
    auto session = std::make_shared<TeacherSession>(m_context);
    const auto print = [this, peer](const QString &kind, const QString &text) {
        const QString line = kind + QLatin1Char(' ') + peer;
        m_print(text.isEmpty() ? line : line + QLatin1Char(' ') + text);
    };
    print(QStringLiteral("OPEN"), QString());
    connect(socket, &QTcpSocket::readyRead, socket, [socket, session, print] {
        const SessionOutput out = session->feed(socket->readAll());
        for (const SessionEvent &event : out.events)
            print(event.kind, event.text);
        socket->write(out.reply);
        if (out.close)
            socket->disconnectFromHost(); // after what is still to be written
    });
    connect(socket, &QTcpSocket::disconnected, socket, [socket, print] {
        print(QStringLiteral("GONE"), QString());
        socket->deleteLater();
    });
}
