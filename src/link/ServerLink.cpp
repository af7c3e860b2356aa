#include "link/ServerLink.h"

#include "link/LinkWorker.h"

ServerLink::ServerLink(ChannelMaker makeChannel, QObject *parent) : QObject(parent)
{
    qRegisterMetaType<LinkResult>();
    m_worker =
        new LinkWorker([this, makeChannel = std::move(makeChannel)] { return makeChannel(m_stop); }, m_stop);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &LinkWorker::connectionShown, this, &ServerLink::connectionShown);
    connect(m_worker, &LinkWorker::attemptShown, this, &ServerLink::attemptShown);
    connect(m_worker, &LinkWorker::testNotice, this, &ServerLink::testNotice);
    connect(m_worker, &LinkWorker::operationFinished, this, &ServerLink::operationFinished);
    m_thread.setObjectName(QStringLiteral("server link"));
    m_thread.start();
}

ServerLink::~ServerLink()
{
    // Every wait of the link thread looks at the flag at least every 50 ms.
    m_stop = true;
    m_thread.quit();
    m_thread.wait();
}

void ServerLink::ask(LinkOperation operation, const LinkSnapshot &snapshot)
{
    LinkWorker *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, operation, snapshot] { worker->ask(operation, snapshot); }, Qt::QueuedConnection);
}

void ServerLink::cancelTestRequest()
{
    LinkWorker *worker = m_worker;
    worker->cancelFlag() = true;
    QMetaObject::invokeMethod(
        worker, [worker] { worker->finishCancel(); }, Qt::QueuedConnection);
}
