#include "StartUp.h"

#include "AppInfo.h"
#include "BuildConfig.h"
#include "ClientState.h"
#include "Folders.h"
#include "FontSetup.h"
#include "SettingsFiles.h"
#include "Texts.h"
#include "UpdateFiles.h"

#include <QDateTime>
#include <QLocale>
#include <QTemporaryFile>

namespace {

bool canWriteInto(const QString &folder)
{
    QTemporaryFile probe(folder + QStringLiteral("probe-XXXXXX"));
    return probe.open();
}

} // namespace

StartUpReport PrepareWorkstation(const QString &executablePath)
{
    ClientState &c = Client();
    StartUpReport report;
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
