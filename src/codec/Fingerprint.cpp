/*
 * Turns bytes or a file into a short SHA-256 text; both end in FingerprintOfDigest, so equal
 * contents give equal fingerprints.
 */
#include "codec/Fingerprint.h"

#include <QCryptographicHash>
#include <QFile>

QString FingerprintOfDigest(const QByteArray &sha256)
{
    const QString hex = QString::fromLatin1(sha256.left(4).toHex().toUpper());
    return hex.left(4) + QLatin1Char(' ') + hex.mid(4);
}

QString FingerprintOf(const QByteArray &bytes)
{
    return FingerprintOfDigest(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

QString FileFingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A failed read gives the empty text, not the fingerprint of a partly read file.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return {};
    return FingerprintOfDigest(hash.result());
}
