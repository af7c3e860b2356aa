// Replacing a file so that a crash, a full disk or a power cut never leaves it half written.
#pragma once

#include <QByteArray>
#include <QString>

enum class Durability { Atomic, Synced };

// Writes the bytes to a temporary file beside path and renames it over path. With Durability::Synced
// the data is synced before the rename and the folder after it, so the new file survives a power cut.
// A symbolic link at path is replaced by the file, its target left alone.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, Durability durability);
