// Troubles of the disk under the client's saves, each lasting as long as its object: a folder the
// client may not write in, and a disk that fills up partway through a file.
#pragma once

#include <QFile>

#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

class DiskTrouble
{
public:
    virtual ~DiskTrouble() = default;
};

// The folder without write permission. A student's account has no way round that, but root (as tests
// run in CI) writes there all the same through CAP_DAC_OVERRIDE: the calling thread, the one that
// saves, gives that capability up meanwhile, and takes it back after.
class ReadOnlyFolder : public DiskTrouble
{
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path), m_permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                                        QFile::ReadOther | QFile::ExeOther);
        overridePermissions(false);
    }
    ~ReadOnlyFolder() override
    {
        overridePermissions(true);
        QFile::setPermissions(m_path, m_permissions);
    }

private:
    // Only the effective set changes: the capability stays permitted, so it can be taken back.
    static void overridePermissions(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        constexpr quint32 bit = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
        ::syscall(SYS_capset, &header, data);
    }

    QString m_path;
    QFile::Permissions m_permissions;
};

// A disk with room for only so many bytes of a file: a write past them fails part way, as on a full
// disk. The process's file size limit stands for it, its signal ignored so that the write just fails.
class FullDisk : public DiskTrouble
{
public:
    explicit FullDisk(rlim_t room)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_saved;
        limited.rlim_cur = room;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FullDisk() override
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};
