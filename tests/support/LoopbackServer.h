// A teacher's server for the link's tests, on 127.0.0.1 at a port of the system's choosing. It keeps
// every line each connection sent (a SENDANSW line's file kept apart, as its count says) and answers
// through a function of the test.
#pragma once

#include <QByteArrayList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <functional>

class LoopbackServer : public QObject
{
public:
    // Gets every whole line (without CR LF) and the socket to answer on.
    using Reply = std::function<void(QTcpSocket &socket, const QByteArray &line)>;

    explicit LoopbackServer(Reply reply = {}) : m_reply(std::move(reply))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = m_server.nextPendingConnection()) {
                ++m_connections;
                QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { take(*s); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_connections; }
    const QByteArrayList &lines() const { return m_lines; }
    const QByteArrayList &files() const { return m_files; }

private:
    void take(QTcpSocket &socket)
    {
        m_pending += socket.readAll();
        while (true) {
            if (m_fileLeft > 0) {
                if (m_pending.size() < m_fileLeft)
                    return;
                const quint32 count = qFromBigEndian<quint32>(m_pending.constData());
                m_files.append(count == m_fileLeft - 4 ? m_pending.mid(4, m_fileLeft - 4) : "wrong count");
                m_pending.remove(0, m_fileLeft);
                m_fileLeft = 0;
            }
            const qsizetype lf = m_pending.indexOf("\r\n");
            if (lf < 0)
                return;
            const QByteArray line = m_pending.left(lf);
            m_pending.remove(0, lf + 2);
            m_lines.append(line);
            if (line.contains("#SENDANSW#"))
                m_fileLeft = 4 + line.split('#').value(3).toLongLong();
            if (m_reply)
                m_reply(socket, line);
        }
    }

    QTcpServer m_server;
    Reply m_reply;
    QByteArray m_pending;
    qint64 m_fileLeft = 0;
    QByteArrayList m_lines;
    QByteArrayList m_files;
    int m_connections = 0;
};
