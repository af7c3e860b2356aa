/*
 * Reads and writes small text files for the client, line by line. Both readers open through
 * OpenRegularFile, whose empty answer means success, and stop at a byte bound; both writers end in
 * WriteLines, which skips an unchanged file. The language file holds a position in
 * ClientState::LanguageByComboIndex, not the language code.
 */
#include "shell/SettingsFiles.h"

#include "shell/AtomicFile.h"
#include "shell/ClientState.h"
#include "shell/RegularFile.h"

#include <QDir>
#include <QFile>

namespace {

QString withoutLineEnd(QByteArray line)
{
    if (line.endsWith('\n'))
        line.chop(1);
    return QString::fromUtf8(line);
}

} // namespace

QString ReadFirstLine(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFile(file, QIODevice::Text).isEmpty())
        return {};
    // readLine() keeps one byte of its room for a terminating zero.
    return withoutLineEnd(file.readLine(MaxSettingsLineBytes + 1));
}

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!OpenRegularFile(file, QIODevice::Text).isEmpty())
        return {};
    QStringList lines;
    // The room shrinks with the position: at byte 1048000 it is 577, so readLine() takes at most
    // 576 bytes and the total ends at the bound, cutting a longer line there.
    while (!file.atEnd() && file.pos() < MaxSettingsFileBytes)
        lines << withoutLineEnd(file.readLine(MaxSettingsFileBytes - file.pos() + 1));
    return lines;
}

bool WriteLines(const QString &path, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + '\n';
    // Rewriting a file that already holds these bytes changes nothing but costs a sync and a rename.
    QFile current(path);
    if (OpenRegularFile(current).isEmpty() && current.size() == bytes.size() && current.readAll() == bytes)
        return true;
    return WriteFileAtomically(path, bytes, Durability::Atomic);
}

quint8 ReadLanguageFile(const QString &path)
{
    bool ok = false;
    const int index = ReadFirstLine(path).trimmed().toInt(&ok);
    // A missing or empty file arrives here as an empty string, which toInt() refuses, so it takes
    // the same way out as a wrong number.
    if (!ok || index < 0 || index >= int(ClientState::LanguageByComboIndex.size()))
        return 0;
    return ClientState::LanguageByComboIndex[index];
}

bool WriteLanguageFile(const QString &path, quint8 language)
{
    const auto &table = ClientState::LanguageByComboIndex;
    const auto at = std::find(table.begin(), table.end(), language);
    // A language absent from the table is stored as position 0.
    const int index = at == table.end() ? 0 : int(at - table.begin());
    return WriteLines(path, {QString::number(index)});
}

bool DeleteFolderFiles(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return false;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
    return true;
}
