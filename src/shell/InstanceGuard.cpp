#include "shell/InstanceGuard.h"

InstanceGuard::InstanceGuard(const QString &dataFolder)
    : m_lock(std::make_unique<QLockFile>(dataFolder + QStringLiteral("VeltClient.lock")))
{
    // Never stale by age: an exam can run for hours. A lock whose process is gone is still taken over.
    m_lock->setStaleLockTime(0);
}

InstanceGuard::Outcome InstanceGuard::acquire()
{
    // tryLock takes over the lock of a process of this machine that no longer runs.
    if (m_lock->tryLock(0))
        return Outcome::Acquired;
    return m_lock->error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::Unavailable;
}
