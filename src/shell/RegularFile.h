// Opening files of the data folder for reading. Anyone who can write that folder can put anything
// there under a name the client reads: a named pipe would block the client in open() or read(), a
// device would never end.
#pragma once

#include <QFile>
#include <QString>

// Opens file for reading when its path names a regular file (a symbolic link to one included); the
// reason it was not opened otherwise, empty on success. A named pipe is refused without waiting for
// a writer.
QString OpenRegularFile(QFile &file, QIODevice::OpenMode mode = QIODevice::ReadOnly);
