// The update check: the version file, the decision, the signature and the package, one after the other
// on QNetworkAccessManager's own asynchrony (no thread of ours). It reads nothing of the client state
// and writes nothing of it: it is given a request and hands back a result, which the window stores.
#pragma once

#include "shell/ClientState.h"
#include "update/UpdateMarkers.h"

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

// UpdateOutcome values.
enum : quint8 {
    UpdateDownloaded = 0,   // a newer version's package is downloaded and verified
    VersionFileFailed = 1,  // the version file could not be downloaded or read
    VersionNotReadable = 2, // its first line is not a version
    AlreadyNewest = 3,      // the installed version is the newest
    PackageFailed = 4,      // a newer version exists but its package could not be had or verified
};

struct UpdateRequest {
    QString VersionFileURL;
    QString VersionFileLocal;
    QString PackageURL;
    QString PackageLocal;
    int VersionNumber = 0; // the installed version
};

UpdateRequest UpdateRequestOf(const ClientState &state);

struct UpdateSettings {
    QByteArray PublicKey; // Ed25519, 32 bytes; empty: every package is refused
    int StallMs = 30000;  // a download with no byte for this long fails
    // A site that sends a byte now and then, never stalling, must still end the check: the version
    // file has this long in all, the package a floor plus its signed length at a minimum rate.
    int VersionFileDeadlineMs = 15000;
    int PackageDeadlineFloorMs = 60000;
    qint64 PackageMinBytesPerSecond = 64 * 1024;
};

// How long the package of that length may take in all, at most INT_MAX milliseconds.
int PackageDeadlineMs(const UpdateSettings &settings, qint64 length);

// The signing key chosen when the client was built.
UpdateSettings BuildUpdateSettings();

struct UpdateResult {
    quint8 UpdateOutcome = VersionFileFailed;
    QString UpdateError;
    QString RemoteVersionText;
    int RemoteVersionNumber = 0;
};

class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    UpdateCheck(const UpdateRequest &request, const UpdateSettings &settings, QObject *parent = nullptr);

    // CheckForUpdate: starts the check; finished follows once, later or right away.
    void start();

Q_SIGNALS:
    void finished(const UpdateResult &result);

private:
    void versionFileDownloaded(const QString &error);
    void packageDownloaded(const QString &error);
    void end(quint8 outcome, const QString &error = QString());

    QNetworkAccessManager m_network;
    UpdateRequest m_request;
    UpdateSettings m_settings;
    UpdateResult m_result;
};
