// The server link's work on its own thread: the operations asked for, run step by step over the one
// channel. Operations start in the order asked; while one pauses, the steps of those asked after it
// run, so a keep-alive or a stop never waits behind a connection that is being retried.
#pragma once

#include "link/Channel.h"
#include "link/LinkTypes.h"
#include "link/Operations.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <vector>

class LinkWorker : public QObject
{
    Q_OBJECT

public:
    using ChannelFactory = std::function<std::unique_ptr<Channel>()>;

    // The channel is made on first use, on the worker's thread. Once stop is set nothing more runs.
    LinkWorker(ChannelFactory makeChannel, const std::atomic_bool &stop);
    ~LinkWorker() override;

    void ask(LinkOperation operation, const LinkSnapshot &snapshot);
    // Set from any thread: a Test request under way ends at its next read, as cancelled.
    std::atomic_bool &cancelFlag() { return m_cancelRequest; }
    // Run on the link thread once the cancel flag was set: a Test request not yet started ends as
    // cancelled too, and the flag is cleared for the requests asked later.
    void finishCancel();

Q_SIGNALS:
    void connectionShown(const LinkResult &result);
    void attemptShown(int attempt);
    void testNotice(const LinkResult &result);
    void operationFinished(const LinkResult &result);

private:
    struct Pending {
        std::unique_ptr<OperationRun> Run;
        QDeadlineTimer ReadyAt; // expired: ready
        bool AwaitingOpen = false;
    };

    Channel &channel();
    void runReady();
    void runStep(Pending &pending);
    void scheduleNext();
    void openSettled();

    ChannelFactory m_makeChannel;
    const std::atomic_bool &m_stop;
    std::unique_ptr<Channel> m_channel;
    std::vector<Pending> m_pending;
    LinkEvents m_events;
    QTimer m_wake{this}; // a child, so it moves to the link thread with the worker
    bool m_runQueued = false;
    std::atomic_bool m_cancelRequest{false};
};
