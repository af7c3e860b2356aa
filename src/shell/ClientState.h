// The process-wide working state of the client: one instance, living from process start to end.
// Nothing here is saved on exit; what survives a restart lives in the settings and Test files.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The value of ServerIP while no server address is known; also what the address dialogs offer.
inline const QString NoServerAddress = QStringLiteral("*.*.*.*");

struct ClientState {
    // Application identity, from the build.
    QString AppTitle;
    QString SuiteName;
    QString ProductName;
    QString AuthorURL;
    QString AppVersion;
    int VersionNumber = 0;
    quint8 PlatformIndex = 1; // 1 on macOS and Linux, 0 on Windows
    QString SessionStartText;

    // Folders and settings files.
    QString TempFolder;
    QString BundleContentsFolder;
    QString QrScannerModulePath; // the camera and the decoder, loaded when the scanner is first opened
    QString NetworkModulePath; // Qt Network and what runs over it, loaded at the first connection, lookup or
                               // update check
    QString DataFolder;
    QString WorkFolder;
    QString NetLocalFilePath;
    QString LangFilePath;
    QString ProRemoteFilePath;
    QString IdStudFilePath;
    QString LookFilePath; // high contrast and text size

    // Language: 0 English, 1 Italian, 2 Portuguese.
    quint8 Language = 0;
    static constexpr std::array<quint8, 3> LanguageByComboIndex{0, 1, 2};

    // Identity.
    QString ClientId;
    QString StudentName;
    QString TeacherCode;
    QString TeacherName;
    QString TeacherSurname;
    QStringList TeacherList;
    QStringList TeacherCodes;
    QStringList TeacherNames;
    QStringList TeacherSurnames;

    // Server link.
    QString ServerIP; // NoServerAddress until an address is known
    QString ServerPort;
    quint8 RemoteMode = 0;
    quint8 LinkConnected = 0;
    quint8 NoServerSession = 0;
    quint8 StopAccepted = 0;
    QStringList OutFields;
    QStringList ReplyFields;
    QStringList LookupParams;

    // Test run.
    QString TestCode;
    QString TestFilePath;
    QString AnswersFilePath;
    QString TimesFilePath;
    quint8 CurrentQuestion = 0;
    quint8 ClosedCount = 0;
    quint8 ProgressPercent = 0;
    quint8 TestClosed = 0;
    quint8 CurrentExpired = 0;
    quint8 LastMinute = 0;
    quint8 LastMinuteWarned = 0;
    quint8 GridSelecting = 0;

    // Screen.
    quint8 MenuExpanded = 0;
    quint8 FormulaPictureCount = 0;

    // Update.
    QString VersionFileURL;
    QString VersionFileLocal;
    QString PackageURL;
    QString PackageLocal;
    QString RemoteVersionText;
    int RemoteVersionNumber = 0;
    quint8 UpdateOutcome = 0;
    QString UpdateError;
};

// The one instance every part of the client reads and writes.
ClientState &Client();
