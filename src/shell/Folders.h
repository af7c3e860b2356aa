// Where the workstation keeps its files: the per-user data folder with the Test files and the
// settings files, and the folder of the application's own resources.
#pragma once

#include "shell/ClientState.h"

#include <QStringList>

inline const QStringList ExampleTestNames{QStringLiteral("prova_en"), QStringLiteral("prova_it"),
                                          QStringLiteral("prova_pt")};

// TempFolder from TMP, TMPDIR or TEMP, else "/tmp".
void InitStandardFolders(ClientState &state);

// The resources folder and the QR scanner's module beside the executable, the data folder under the
// user's generic data location and its History and Work folders, created when missing. Returns the
// folders that could not be created.
QStringList InitApplicationFolders(ClientState &state, const QString &executablePath);

// The four settings files inside the data folder.
void InitSettingsFilePaths(ClientState &state);

// Copies each example Test missing from the work folder from the resources, never overwriting.
// Returns the names whose copy failed or had no source.
QStringList CopyExampleTests(const ClientState &state);

// The three paths of a Test code in the work folder.
void SetTestFilePaths(ClientState &state, const QString &testCode);
