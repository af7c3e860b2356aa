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

    enum class Outcome { Acquired, HeldByAnother, Unavailable };

    // Unavailable when no lock file can be made there (the folder is missing or read-only): the
    // client then runs unguarded rather than not at all.
    Outcome acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};
