// The connection over TCP. Created and used on the link thread only. Every wait is cut into short
// slices and ends early once the stop flag is set, so a link being destroyed never waits for the server.
#pragma once

#include "link/Channel.h"

#include <QTcpSocket>
#include <QTimer>

#include <atomic>

// How long opening may take before the attempt counts as failed.
inline constexpr int OpenLimitMs = 30000;

class SocketChannel : public Channel
{
public:
    explicit SocketChannel(const std::atomic_bool &stop);
    ~SocketChannel() override;

    void open(const QString &host, quint16 port) override;
    bool isOpen() const override;
    bool isOpening() const override;

protected:
    bool send(const QByteArray &bytes, Sent kind) override;
    ReadStatus receive(QByteArray &buffer, int waitMs) override;
    void closeConnection() override;

private:
    void settle();

    const std::atomic_bool &m_stop;
    QTcpSocket m_socket;
    QTimer m_openLimit;
    bool m_opening = false;
};
