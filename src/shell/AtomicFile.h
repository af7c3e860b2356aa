// Replacing a file so that a crash, a full disk or a power cut never leaves it half written.
#pragma once

#include <QByteArray>
#include <QString>

enum class SyncFolder { No, Yes };

// Writes the bytes to a temporary file beside path and renames it over path. With SyncFolder::Yes
// the folder is synced after the rename too, so the new file survives a power cut.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, SyncFolder sync);
