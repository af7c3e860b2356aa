// Where the update comes from and where it is kept: the names of the version file and the package per
// platform, and the addresses and local paths built from them at start.
#pragma once

#include "shell/ClientState.h"

#include <QStringList>

// In pairs (Windows, this build): version file, package on the site, package once saved. Entry
// PlatformIndex, 2 + PlatformIndex and 4 + PlatformIndex are the ones used.
inline const QStringList UpdateFileNames{
    QStringLiteral("VersCLIENT_WIN.txt"),        QStringLiteral("VersCLIENT_OSX.txt"),
    QStringLiteral("VeltroQuiz-CLIENT-WIN.exe"), QStringLiteral("VeltroQuiz-CLIENT-OSX.exe"),
    QStringLiteral("VeltroQuiz-CLIENT-WIN.exe"), QStringLiteral("VeltroQuiz-CLIENT-OSX.pkg"),
};

// VersionFileURL and PackageURL under siteAddress + "/Public/AppUpdate/", VersionFileLocal and
// PackageLocal in TempFolder (a separator added when TempFolder has none at its end).
void InitUpdateAddresses(ClientState &state, const QString &siteAddress);
