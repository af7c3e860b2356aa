/*
 * Runs one update check as a chain of callbacks: the version file is downloaded, parsed and
 * compared with the installed version, then its signature is checked and the package downloaded.
 * Each way out passes through end, which emits finished. m_result fills up along the way, so a
 * check that fails after parsing still reports the remote version text.
 */
#include "update/UpdateCheck.h"

#include "update/DownloadFile.h"
#include "update/UpdateManifest.h"

#include <QFile>
#include <QUrl>

namespace {

// A version file is a few lines; anything much longer is not one.
constexpr qint64 VersionFileMaxBytes = 64 * 1024;

} // namespace

UpdateCheck::UpdateCheck(const UpdateRequest &request, const UpdateSettings &settings, QObject *parent)
    : QObject(parent), m_request(request), m_settings(settings)
{
}

void UpdateCheck::start()
{
    DownloadLimits limits;
    limits.MaxBytes = VersionFileMaxBytes;
    limits.StallMs = m_settings.StallMs;
    limits.DeadlineMs = m_settings.VersionFileDeadlineMs;
    // The callback can capture this because the download is a child of m_network, a member:
    // destroying the check ends it without a call.
    DownloadFile(m_network, QUrl(m_request.VersionFileURL), m_request.VersionFileLocal, limits,
                 [this](const QString &error) { versionFileDownloaded(error); });
}

void UpdateCheck::versionFileDownloaded(const QString &error)
{
    if (!error.isEmpty())
        return end(VersionFileFailed, error);
    QFile file(m_request.VersionFileLocal);
    if (!file.open(QIODevice::ReadOnly))
        return end(VersionFileFailed, MarkerVersionFileUnreadable);
    const UpdateManifest manifest = ParseVersionFile(file.read(VersionFileMaxBytes));
    m_result.RemoteVersionText = manifest.VersionText;
    const std::optional<int> remote = VersionNumberOf(manifest.VersionText);
    if (!remote)
        return end(VersionNotReadable);
    m_result.RemoteVersionNumber = *remote;
    if (m_request.VersionNumber >= *remote)
        return end(AlreadyNewest);
    if (m_settings.PublicKey.isEmpty())
        return end(PackageFailed, MarkerNoVerificationKey);
    // This comes before the download because Length and Sha256 become its limits: an incomplete
    // manifest, whose Length may be -1, would otherwise lift the size bound.
    if (!VerifyManifest(manifest, m_settings.PublicKey))
        return end(PackageFailed, MarkerSignatureInvalid);
    DownloadLimits limits;
    limits.MaxBytes = manifest.Length;
    limits.Sha256 = manifest.Sha256;
    limits.StallMs = m_settings.StallMs;
    // With the default settings a package of 104857600 bytes gets 1600 s at the minimum rate plus
    // the 60 s floor, so 1660000 ms.
    limits.DeadlineMs = PackageDeadlineMs(m_settings, manifest.Length);
    DownloadFile(m_network, QUrl(m_request.PackageURL), m_request.PackageLocal, limits,
                 [this](const QString &packageError) { packageDownloaded(packageError); });
}

void UpdateCheck::packageDownloaded(const QString &error)
{
    if (!error.isEmpty()) // a package of an earlier check is not this version's
        QFile::remove(m_request.PackageLocal);
    end(error.isEmpty() ? UpdateDownloaded : PackageFailed, error);
}

void UpdateCheck::end(quint8 outcome, const QString &error)
{
    m_result.UpdateOutcome = outcome;
    m_result.UpdateError = error;
    Q_EMIT finished(m_result);
}
