// Saves the two crash images in turn, as the answers file is saved, into the file named by its argument until
// it is killed (or, left alone, for at most 60 seconds). Says "saving" once the first save is done.
#include "CrashImages.h"
#include "shell/AtomicFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray images[2] = {crashImage(0), crashImage(1)};
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; clock.elapsed() < 60000; ++i) {
        if (!WriteFileAtomically(path, images[i % 2], Durability::Synced))
            return 1;
        if (i == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
    return 0;
}
