#include "Fingerprint.h"

#include <QCryptographicHash>
#include <QFile>

namespace {
QString grouped(const QByteArray &digest)
{
    const QString hex = QString::fromLatin1(digest.left(4).toHex().toUpper());
    return hex.left(4) + QLatin1Char(' ') + hex.mid(4);
}
} // namespace

QString FingerprintOf(const QByteArray &bytes)
{
    return grouped(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
}

QString FileFingerprint(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return {};
    return grouped(hash.result());
}
