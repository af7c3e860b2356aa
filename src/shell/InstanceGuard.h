// Only one client runs per user account: a lock file in the data folder, which a crashed run does
// not leave behind as a block (the lock of a process that no longer exists is taken over).
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &dataFolder);

    // True when this process holds the lock; false when another running client holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
