/*
 * Fills the path fields of ClientState, creates the data folders and puts the example Tests in the
 * work folder. InitApplicationFolders has to run before the settings paths, the example copies and
 * the Test paths, which all build on the folders it stores. Those folders end in a slash, so file
 * names are simply appended. Failures come back as lists, and one failure does not stop the
 * remaining items.
 */
#include "shell/Folders.h"

#include "BuildConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// The installed layout: Contents/MacOS/VeltClient with Contents/Resources on macOS, and
// bin/VeltClient with share/veltclient elsewhere (the build tree has the same layout).
QString resourcesFolderFor(const QString &executablePath)
{
    const QDir exeDir = QFileInfo(executablePath).absoluteDir();
#ifdef Q_OS_MACOS
    return withSlash(QDir::cleanPath(exeDir.filePath(QStringLiteral("../Resources"))));
#else
    // cleanPath resolves the ".." and drops a trailing slash, so the slash is added last:
    // /opt/velt/bin/VeltClient gives /opt/velt/share/veltclient/.
    return withSlash(QDir::cleanPath(exeDir.filePath(QStringLiteral("../share/veltclient"))));
#endif
}

} // namespace

void InitStandardFolders(ClientState &state)
{
    // The first variable with a value wins, in this order; one that is set but empty counts as
    // unset. The value is stored as it is, without a slash added or a check that the folder
    // exists.
    for (const char *name : {"TMP", "TMPDIR", "TEMP"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            state.TempFolder = value;
            return;
        }
    }
    state.TempFolder = QStringLiteral("/tmp");
}

// Needs state.SuiteName already set, as it becomes part of the data folder's name.
QStringList InitApplicationFolders(ClientState &state, const QString &executablePath)
{
    state.BundleContentsFolder = resourcesFolderFor(executablePath);
    const QDir executableFolder = QFileInfo(executablePath).absoluteDir();
    state.QrScannerModulePath =
        QDir::cleanPath(executableFolder.filePath(QString::fromUtf8(BuildConfig::QrScannerModule)));
    state.NetworkModulePath =
        QDir::cleanPath(executableFolder.filePath(QString::fromUtf8(BuildConfig::NetworkModule)));
    // The generic location carries no application name, so the suite name sets the folder apart:
    // "Velt" gives "Velt CL/" inside it.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    state.DataFolder = withSlash(base) + state.SuiteName + QStringLiteral(" CL/");
    state.WorkFolder = state.DataFolder + QStringLiteral("Work/");
    QStringList failed;
    // mkpath also creates missing parents and succeeds on a folder that already exists, so every
    // start can run this.
    for (const QString &folder :
         QStringList{state.DataFolder, state.DataFolder + QStringLiteral("History/"), state.WorkFolder})
        if (!QDir().mkpath(folder))
            failed << folder;
    return failed;
}

// Only composes paths; with DataFolder still empty they would be relative to the current
// directory.
void InitSettingsFilePaths(ClientState &state)
{
    state.NetLocalFilePath = state.DataFolder + QStringLiteral("VeltQuizCL_NetLocal.inf");
    state.LangFilePath = state.DataFolder + QStringLiteral("VeltQuizCL_Lang.inf");
    state.ProRemoteFilePath = state.DataFolder + QStringLiteral("VeltQuizCL_ProRemote.inf");
    state.IdStudFilePath = state.DataFolder + QStringLiteral("VeltQuizCL_IDStud.inf");
    state.LookFilePath = state.DataFolder + QStringLiteral("VeltQuizCL_Look.inf");
}

QStringList CopyExampleTests(const ClientState &state)
{
    QStringList failed;
    for (const QString &name : ExampleTestNames) {
        const QString target = state.WorkFolder + name + QStringLiteral(".vqty");
        if (QFileInfo::exists(target))
            continue;
        // Reached only when the target is missing. A failed permission change afterwards is not
        // reported, since the copy itself exists.
        if (!QFile::copy(state.BundleContentsFolder + name + QStringLiteral(".vqty"), target))
            failed << name;
        else // a copy from a read-only installation would stay read-only
            QFile::setPermissions(target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return failed;
}

void SetTestFilePaths(ClientState &state, const QString &testCode)
{
    state.TestCode = testCode;
    state.TestFilePath = state.WorkFolder + testCode + QStringLiteral(".vqty");
    state.AnswersFilePath = state.WorkFolder + testCode + QStringLiteral(".vqry");
    state.TimesFilePath = state.WorkFolder + testCode + QStringLiteral(".vqhy");
}
