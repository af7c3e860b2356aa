// An update site on loopback for the tests: a key pair of the test's own, the version file signed for
// a package, and the request the client would make for it with its files in a temporary folder.
#pragma once

#include "shell/AppInfo.h"
#include "support/LoopbackHttpServer.h"
#include "update/Ed25519.h"
#include "update/UpdateCheck.h"
#include "update/UpdateFiles.h"
#include "update/UpdateManifest.h"

#include <QCryptographicHash>
#include <QTemporaryDir>

// The version file an update site serves for package, signed with secret.
inline QByteArray SignedVersionFile(const QByteArray &secret, const QString &version,
                                    const QByteArray &package)
{
    const QByteArray hash = QCryptographicHash::hash(package, QCryptographicHash::Sha256);
    const QByteArray signature = SignEd25519(secret, ManifestSignedBytes(version, hash, package.size()));
    return VersionFileText(version, hash, package.size(), signature);
}

struct UpdateSite {
    explicit UpdateSite(const QByteArray &signingSecret = GenerateEd25519Secret())
        : secret(signingSecret), publicKey(Ed25519PublicKey(signingSecret))
    {
        state.TempFolder = temp.path();
        InitUpdateAddresses(state, server.address());
        state.VersionNumber = ParseVersion(QStringLiteral("4.2.0"));
    }

    QByteArray signedVersionFile(const QString &version, const QByteArray &package) const
    {
        return SignedVersionFile(secret, version, package);
    }

    void serveVersionFile(const QByteArray &body, int status = 200)
    {
        server.serve(versionPath(), {status, body});
    }
    void servePackage(const LoopbackHttpServer::Response &response) { server.serve(packagePath(), response); }

    static QString versionPath() { return QStringLiteral("/Public/AppUpdate/VersCLIENT_OSX.txt"); }
    static QString packagePath() { return QStringLiteral("/Public/AppUpdate/VeltroQuiz-CLIENT-OSX.exe"); }

    UpdateSettings settings(int stallMs = 5000) const { return {publicKey, stallMs}; }

    QByteArray secret;
    QByteArray publicKey;
    QTemporaryDir temp;
    LoopbackHttpServer server;
    ClientState state;
};
