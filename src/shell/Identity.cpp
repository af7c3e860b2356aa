/*
 * Makes, checks and loads the workstation identifier, which is sealed with the caller's key before
 * it is written.
 */
#include "shell/Identity.h"

#include "shell/SettingsFiles.h"

#include <QRandomGenerator>

namespace {
const QLatin1String IdAlphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

QString NewClientId()
{
    QString id;
    // bounded() leaves out its upper limit, so the index runs from 0 to 35.
    for (int i = 0; i < 8; ++i)
        id += IdAlphabet[QRandomGenerator::global()->bounded(int(IdAlphabet.size()))];
    return id;
}

bool IsValidClientId(const QString &id)
{
    if (id.size() != 8)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) { return IdAlphabet.contains(c); });
}

ClientIdResult LoadClientId(const QString &path, const CipherKey &key)
{
    const QString line = ReadFirstLine(path);
    QString id;
    if (!line.isEmpty() && UnsealText(line.trimmed(), key, id) && IsValidClientId(id.trimmed()))
        return {id.trimmed(), false, true};
    ClientIdResult fresh{NewClientId(), true, false};
    // The identifier is returned even when the write fails, with Written then false.
    fresh.Written = WriteLines(path, {SealText(fresh.ClientId, key)});
    return fresh;
}
