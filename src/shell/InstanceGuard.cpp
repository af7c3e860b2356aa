#include "shell/InstanceGuard.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The holder, as QLockFile writes it: an earlier client, which took the lock that way, then sees
// whether the holder still runs instead of taking the file for a lock held for ever.
QByteArray holderLines()
{
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
}

void nameHolder(int fd)
{
    const QByteArray lines = holderLines();
    // Unwritten, the lock holds all the same: only an earlier client reads the holder.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, lines.constData(), size_t(lines.size()), 0) != lines.size())
        qWarning("VeltClient: the lock file does not name its holder");
}

} // namespace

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

// Nothing is synced: a sync of the lock file cost the start up to tens of milliseconds on a busy
// disk. Closed on exec, so a program the client starts (an update package) holds no lock.
InstanceGuard::Outcome InstanceGuard::acquire()
{
    if (m_fd < 0)
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0)
        return Outcome::Unavailable;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::Unavailable;
    nameHolder(m_fd);
    return Outcome::Acquired;
}
