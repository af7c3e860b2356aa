// The one-line settings files of the workstation. Every write replaces the file atomically.
#pragma once

#include <QString>
#include <QStringList>

// The first line of a file without its line end; empty when the file is missing or unreadable.
QString ReadFirstLine(const QString &path);

// Every line of a file without line ends; empty when the file is missing.
QStringList ReadLines(const QString &path);

// Replaces the file with the given lines, each ended by a line feed.
bool WriteLines(const QString &path, const QStringList &lines);

// The language of the language file: 0 English, 1 Italian, 2 Portuguese; English when the file is
// missing or holds anything else.
quint8 ReadLanguageFile(const QString &path);
bool WriteLanguageFile(const QString &path, quint8 language);

// Deletes every file directly inside the folder, keeping subfolders; false when the folder is missing.
bool DeleteFolderFiles(const QString &folder);
