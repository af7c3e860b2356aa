#include "app/StartUp.h"

#include "BuildConfig.h"
#include "shell/AppInfo.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "shell/FontSetup.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "update/UpdateFiles.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

bool canWriteInto(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("probe-XXXXXX"));
    return probe.open();
}

// A write past the file size limit of the process (ulimit -f) would end the client with SIGXFSZ,
// losing the answer being saved. Ignored, the write fails instead and the client says the answers
// were not saved, as for a full disk.
void ignoreFileSizeSignal()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace

StartUpReport PrepareWorkstation(const QString &executablePath)
{
    ClientState &c = Client();
    StartUpReport report;
    ignoreFileSizeSignal();
    InitApplicationValues(c);
    InstallDefaultFontService();
    InitStandardFolders(c);
    InitUpdateAddresses(c, QString::fromUtf8(BuildConfig::UpdateSiteAddress));
    report.UnwritableFolders = InitApplicationFolders(c, executablePath);
    if (report.UnwritableFolders.isEmpty() && !canWriteInto(c.WorkFolder))
        report.UnwritableFolders << c.WorkFolder;
    InitSettingsFilePaths(c);
    c.SessionStartText = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    c.Language = ReadLanguageFile(c.LangFilePath);
    SetLanguageTexts(c.Language);
    report.MissingExamples = CopyExampleTests(c);
    return report;
}
