#include "InstanceGuard.h"

InstanceGuard::InstanceGuard(const QString &dataFolder)
    : m_lock(std::make_unique<QLockFile>(dataFolder + QStringLiteral("VeltClient.lock")))
{
    // Never stale by age: an exam can run for hours. A lock whose process is gone is still taken over.
    m_lock->setStaleLockTime(0);
}

bool InstanceGuard::acquire()
{
    // tryLock takes over the lock of a process of this machine that no longer runs.
    return m_lock->tryLock(0);
}
