// The version file of the update site and the signature it carries for the package.
//
// The file is four lines (a final newline, and a carriage return before each newline, are allowed):
//   4.3.1                      the newest version, "major[.minor[.release]]"
//   9f86d081…                  SHA-256 of the package, 64 hexadecimal digits
//   104857600                  the package's length in bytes, decimal
//   Base64 of 64 bytes         Ed25519 signature of the first three lines, as they stand in the file,
//                              joined by "\n" with no newline after the third
// Only the first line is needed to tell whether a newer version exists; the other three are needed
// before a package is downloaded.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct UpdateManifest {
    QString VersionText;    // the first line
    QByteArray Sha256;      // 32 bytes; empty when its line is missing or not 64 hexadecimal digits
    qint64 Length = -1;     // -1 when its line is missing or not a decimal number
    QByteArray Signature;   // 64 bytes; empty when its line is missing or not Base64 of 64 bytes
    QByteArray SignedBytes; // what the signature covers
};

UpdateManifest ParseVersionFile(const QByteArray &content);

// The bytes signed for a package: version, lower-case hexadecimal hash and length joined by "\n".
QByteArray ManifestSignedBytes(const QString &versionText, const QByteArray &sha256, qint64 length);

// The whole version file for a package, signature included, as the update site serves it.
QByteArray VersionFileText(const QString &versionText, const QByteArray &sha256, qint64 length,
                           const QByteArray &signature);

// Whether the manifest is complete and signed by the public key.
bool VerifyManifest(const UpdateManifest &manifest, const QByteArray &publicKey);

// The VersionNumber of a version text ("4.3.1" gives 4030100); nothing for a text that is not one to
// three dot-separated numbers, or whose minor or release number has more than two digits (4.100.0
// would compare as 5.0.0).
std::optional<int> VersionNumberOf(const QString &versionText);
