#include "link/ServerLink.h"

#include "link/LinkWorker.h"

ServerLink::ServerLink(ChannelMaker makeChannel, QObject *parent)
    : QObject(parent), m_makeChannel(std::move(makeChannel))
{
    qRegisterMetaType<LinkResult>();
    m_thread.setObjectName(QStringLiteral("server link"));
}

ServerLink::~ServerLink()
{
    // Every wait of the link thread looks at the flag at least every 50 ms.
    m_stop = true;
    // quit() takes effect only once the worker returns to its event loop, hence the flag first;
    // the thread must have ended before its QThread member is destroyed.
    m_thread.quit();
    m_thread.wait();
}

// The thread starts with the first operation: a second thread makes every later change to the
// process's memory map dearer (each one must reach both), and the window starts without a server.
LinkWorker *ServerLink::worker()
{
    if (m_worker)
        return m_worker;
    m_worker = new LinkWorker([this] { return m_makeChannel(m_stop); }, m_stop);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &LinkWorker::connectionShown, this, &ServerLink::connectionShown);
    connect(m_worker, &LinkWorker::attemptShown, this, &ServerLink::attemptShown);
    connect(m_worker, &LinkWorker::testNotice, this, &ServerLink::testNotice);
    connect(m_worker, &LinkWorker::operationFinished, this, &ServerLink::operationFinished);
    m_thread.start();
    return m_worker;
}

void ServerLink::ask(LinkOperation operation, const LinkSnapshot &snapshot)
{
    LinkWorker *w = worker();
    QMetaObject::invokeMethod(
        w, [w, operation, snapshot] { w->ask(operation, snapshot); }, Qt::QueuedConnection);
}

void ServerLink::cancelTestRequest()
{
    if (!m_worker)
        return; // nothing was asked, so no request is under way
    LinkWorker *w = m_worker;
    w->cancelFlag() = true;
    QMetaObject::invokeMethod(
        w, [w] { w->finishCancel(); }, Qt::QueuedConnection);
}
