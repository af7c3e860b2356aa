// The server link as the window sees it. A thread of its own, with its own event loop, owns the one
// connection; the window asks for operations with a snapshot of the state they need, and the outcomes
// come back as signals on the window's thread, in the order they happen. Nothing here waits for the
// student, and destroying the link returns promptly whatever the server does.
#pragma once

#include "link/LinkTypes.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class Channel;
class LinkWorker;

class ServerLink : public QObject
{
    Q_OBJECT

public:
    // Makes the connection's channel on the link's thread; its waits end early once stop is set.
    using ChannelMaker = std::function<std::unique_ptr<Channel>(const std::atomic_bool &stop)>;

    // The link speaks over the channels made (TcpChannels(), or another channel in a test).
    explicit ServerLink(ChannelMaker makeChannel, QObject *parent = nullptr);
    ~ServerLink() override;

    void ask(LinkOperation operation, const LinkSnapshot &snapshot);
    // The window is closing while a Test request is under way: the request ends at its next read (or
    // before it starts) and finishes with Cancelled, unless it has finished already.
    void cancelTestRequest();

Q_SIGNALS:
    // opConnect, once connected: show the connection (Connected, TestReady).
    void connectionShown(const LinkResult &result);
    // opSendAnswers, before each connection attempt.
    void attemptShown(int attempt);
    // opRequestTest ended with a notice (result.Notice); no operationFinished follows.
    void testNotice(const LinkResult &result);
    // An operation ended with its result.
    void operationFinished(const LinkResult &result);

private:
    LinkWorker *worker();

    ChannelMaker m_makeChannel;
    std::atomic_bool m_stop{false};
    QThread m_thread;
    LinkWorker *m_worker = nullptr; // made with the first operation; lives on m_thread, deleted there
};

// Channels over TCP. Kept in a file of their own (with the link's default constructor gone), so that
// a program that makes its channels elsewhere, as the client does from its network module, links no
// Qt Network.
ServerLink::ChannelMaker TcpChannels();
