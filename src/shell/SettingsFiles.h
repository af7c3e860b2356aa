// The one-line settings files of the workstation. Every write replaces the file atomically.
#pragma once

#include <QString>
#include <QStringList>

// Settings files hold short lines; what lies in the data folder is read up to these bounds only, so a
// huge file placed there costs neither the memory nor the time of reading it.
inline constexpr qint64 MaxSettingsLineBytes = 4096;
inline constexpr qint64 MaxSettingsFileBytes = 1024 * 1024;

// The first line of a file without its line end, cut at MaxSettingsLineBytes; empty when the file is
// missing, unreadable or no regular file.
QString ReadFirstLine(const QString &path);

// Every line of a file without line ends, from its first MaxSettingsFileBytes; empty when the file is
// missing or no regular file.
QStringList ReadLines(const QString &path);

// Replaces the file with the given lines, each ended by a line feed.
bool WriteLines(const QString &path, const QStringList &lines);

// The language of the language file: 0 English, 1 Italian, 2 Portuguese; English when the file is
// missing or holds anything else.
quint8 ReadLanguageFile(const QString &path);
bool WriteLanguageFile(const QString &path, quint8 language);

// Deletes every file directly inside the folder, keeping subfolders; false when the folder is missing.
bool DeleteFolderFiles(const QString &folder);
