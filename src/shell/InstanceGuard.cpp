#include "shell/InstanceGuard.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

InstanceGuard::InstanceGuard(const QString &dataFolder)
    : m_path(dataFolder + QStringLiteral("VeltClient.lock"))
{
}

// The file stays behind: removing it would let a later run lock a new file while another still
// holds the old one.
InstanceGuard::~InstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Nothing is written or synced: a sync of the lock file cost the start up to tens of milliseconds on
// a busy disk. Closed on exec, so a program the client starts (an update package) holds no lock.
InstanceGuard::Outcome InstanceGuard::acquire()
{
    if (m_fd < 0)
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return Outcome::Unavailable;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return Outcome::Acquired;
    return errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
}
