// Only one client runs per user account: an advisory lock on a file in the data folder. The system
// drops the lock when its process ends, so a crashed run never leaves a block behind.
#pragma once

#include <QString>

class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &dataFolder);
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    enum class Outcome { Acquired, HeldByAnother, Unavailable };

    // Unavailable when no lock file can be made there (the folder is missing or read-only): the
    // client then runs unguarded rather than not at all.
    Outcome acquire();

private:
    QString m_path;
    int m_fd = -1;
};
