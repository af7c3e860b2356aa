#include "link/SocketChannel.h"

#include <QDeadlineTimer>

namespace {
constexpr int SliceMs = 50;
constexpr int CloseLimitMs = 1000;
constexpr qint64 ReadPiece = 256 * 1024;
} // namespace

SocketChannel::SocketChannel(const std::atomic_bool &stop) : m_stop(stop)
{
    m_socket.setReadBufferSize(4 * ReadPiece);
    m_openLimit.setSingleShot(true);
    m_openLimit.setInterval(OpenLimitMs);
    QObject::connect(&m_openLimit, &QTimer::timeout, &m_socket, [this] {
        m_socket.abort();
        settle();
    });
    QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] { settle(); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_socket, [this] { settle(); });
}

SocketChannel::~SocketChannel()
{
    m_socket.disconnect(); // nothing may settle while the members go
    m_socket.abort();
}

void SocketChannel::open(const QString &host, quint16 port)
{
    close();
    m_opening = true;
    m_openLimit.start();
    m_socket.connectToHost(host, port);
}

void SocketChannel::settle()
{
    if (!m_opening)
        return;
    m_opening = false;
    m_openLimit.stop();
    openSettled();
}

bool SocketChannel::isOpen() const
{
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

bool SocketChannel::isOpening() const
{
    return m_opening;
}

bool SocketChannel::send(const QByteArray &bytes, Sent)
{
    // While connecting the socket would only queue the bytes, ahead of the greeting.
    if (!isOpen() || m_socket.write(bytes) != bytes.size())
        return false;
    m_socket.flush();
    return true;
}

ReadStatus SocketChannel::receive(QByteArray &buffer, int waitMs)
{
    const QDeadlineTimer deadline(qMax(waitMs, 0));
    while (m_socket.bytesAvailable() == 0) {
        if (!isOpen() || m_stop)
            return ReadStatus::Failed;
        // Even a wait of 0 looks once at what the system has received.
        m_socket.waitForReadyRead(int(qMin<qint64>(SliceMs, deadline.remainingTime())));
        if (m_socket.bytesAvailable() == 0 && deadline.hasExpired())
            return ReadStatus::TimedOut;
    }
    buffer.append(m_socket.read(ReadPiece));
    return ReadStatus::Ok;
}

void SocketChannel::closeConnection()
{
    const bool wasOpening = m_opening;
    m_opening = false;
    m_openLimit.stop();
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.disconnectFromHost(); // lets the last line (DISCONN) go out first
        const QDeadlineTimer deadline(CloseLimitMs);
        while (m_socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired() && !m_stop)
            m_socket.waitForDisconnected(SliceMs);
    }
    m_socket.abort();
    if (wasOpening)
        openSettled(); // whoever waited for that opening sees it failed
}
