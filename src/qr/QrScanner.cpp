#include "qr/QrScanner.h"

#include <QtConcurrent>

QrScanner::QrScanner(Decoder decode, QObject *parent) : QObject(parent), m_decode(std::move(decode))
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] {
        m_busy = false;
        Q_EMIT scanned(m_watcher.result());
    });
}

QrScanner::~QrScanner()
{
    m_watcher.disconnect(this);
    m_watcher.waitForFinished(); // the task holds only its own frame; one decode at most
}

bool QrScanner::GetImage(const QImage &frame)
{
    if (m_busy || frame.isNull())
        return false;
    m_busy = true;
    // A deep copy: the task never shares pixels with a frame the window goes on to replace.
    m_watcher.setFuture(QtConcurrent::run([decode = m_decode, copy = frame.copy()] { return decode(copy); }));
    return true;
}
