#include "shell/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// QSaveFile renames without syncing the data first, so a power cut could leave an empty new file.
bool syncData(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    Q_UNUSED(file);
    return true;
#endif
}

void syncFolderOf(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(path);
#endif
}
} // namespace

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, Durability durability)
{
    // QSaveFile writes through a symbolic link to its target. One planted in the data folder must not
    // make the client overwrite a file elsewhere: the link goes, and the file takes its place.
    if (QFileInfo(path).isSymbolicLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    // Unbuffered, so that write() reports a short write (a full disk) instead of a buffered flush
    // that loses the error and lets commit() put a cut file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (durability == Durability::Synced && !syncData(file)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (durability == Durability::Synced)
        syncFolderOf(path);
    return true;
}
