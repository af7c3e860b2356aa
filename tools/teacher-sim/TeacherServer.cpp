/*
 * Connects each accepted socket to a session and a writer. Received bytes go to the session's
 * feed(), and the output it returns goes to the writer's take(); open() and tick() deliver their
 * output the same way. Sessions share one TeacherContext by reference, so it must outlive the
 * server and its connections.
 */
#include "TeacherServer.h"

#include "ConnectionWriter.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// Room for a whole classroom connecting in the same second.
constexpr int ListenBacklog = 1024;

// How often a client that is ready is told of a second Test.
constexpr int SecondTestTickMs = 1000;

} // namespace

QString EndpointText(const QHostAddress &address, quint16 port)
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return host + QLatin1Char(':') + QString::number(port);
}

TeacherServer::TeacherServer(TeacherContext &context, Printer print, QObject *parent)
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
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        serve(socket);
}

void TeacherServer::serve(QTcpSocket *socket)
{
    const QString peer = EndpointText(socket->peerAddress(), socket->peerPort());
    // The callbacks below hold shared copies of the session, so it lives as long as the last of
    // them and needs no deletion.
    auto session = std::make_shared<TeacherSession>(m_context);
    const auto print = [this, peer](const SessionEvent &event) {
        const QString line = event.kind + QLatin1Char(' ') + peer;
        m_print(event.text.isEmpty() ? line : line + QLatin1Char(' ') + event.text);
    };
    auto *writer = new ConnectionWriter(socket, print);
    print({QStringLiteral("OPEN"), QString()});
    connect(socket, &QTcpSocket::readyRead, writer,
            [socket, session, writer] { writer->take(session->feed(socket->readAll())); });
    connect(socket, &QTcpSocket::disconnected, socket, [socket, writer, print] {
        writer->drop();
        print({QStringLiteral("GONE"), QString()});
        // Deletion waits for the event loop, because this code runs inside a signal of the socket
        // itself.
        socket->deleteLater();
    });
    if (!m_context.faults.secondTestCode.isEmpty()) {
        // As a child of the writer, the timer ends with it.
        auto *ticks = new QTimer(writer);
        // Never between the bytes of a reply still going out.
        connect(ticks, &QTimer::timeout, writer, [session, writer] {
            // A tick that finds the writer busy is skipped, not saved up; the next one comes a
            // second later.
            if (writer->idle())
                writer->take(session->tick());
        });
        ticks->start(SecondTestTickMs);
    }
    writer->take(session->open());
}
