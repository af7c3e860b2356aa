#include "shell/RegularFile.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString OpenRegularFile(QFile &file, QIODevice::OpenMode mode)
{
#ifdef Q_OS_UNIX
    // Opened without blocking and checked on the descriptor, so what is checked is what is read, even
    // if the name is replaced in between.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(::strerror(errno));
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return QStringLiteral("not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
#else
    if (QFileInfo(file.fileName()).exists() && !QFileInfo(file.fileName()).isFile())
        return QStringLiteral("not a regular file");
    return file.open(mode | QIODevice::ReadOnly) ? QString() : file.errorString();
#endif
}
