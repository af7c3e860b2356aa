/*
 * Fills the state's update addresses and local paths, picking names from UpdateFileNames by
 * PlatformIndex, which must be 0 or 1: index 1 takes entries 1, 3 and 5.
 */
#include "update/UpdateFiles.h"

void InitUpdateAddresses(ClientState &state, const QString &siteAddress)
{
    const int i = state.PlatformIndex;
    const QString folder = siteAddress + QStringLiteral("/Public/AppUpdate/");
    QString temp = state.TempFolder;
    if (!temp.endsWith(QLatin1Char('/')))
        temp += QLatin1Char('/');
    state.VersionFileURL = folder + UpdateFileNames[i];
    state.VersionFileLocal = temp + UpdateFileNames[i];
    state.PackageURL = folder + UpdateFileNames[2 + i];
    state.PackageLocal = temp + UpdateFileNames[4 + i];
}
