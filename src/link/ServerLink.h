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
    // By default the link speaks TCP; a test may give it another channel (made on the link's thread).
    explicit ServerLink(QObject *parent = nullptr);
    ServerLink(std::function<std::unique_ptr<Channel>()> makeChannel, QObject *parent = nullptr);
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
    std::atomic_bool m_stop{false};
    QThread m_thread;
    LinkWorker *m_worker = nullptr; // lives on m_thread, deleted there when it ends
};
