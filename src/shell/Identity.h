// The workstation identifier: made once per user account, kept sealed in the identifier file.
#pragma once

#include "codec/Seal.h"

#include <QString>

// Eight characters drawn uniformly from 0-9 and A-Z.
QString NewClientId();

bool IsValidClientId(const QString &id);

struct ClientIdResult {
    QString ClientId;
    bool Created = false; // a new identifier was made (no file, or one that could not be read)
    bool Written = true;  // the new identifier reached the file
};

// The identifier of the file at path. A missing file, or a line that does not unseal to a valid
// identifier, gets a fresh identifier that replaces the file.
ClientIdResult LoadClientId(const QString &path, const CipherKey &key);
