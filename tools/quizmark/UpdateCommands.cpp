/*
 * Creates an Ed25519 key pair and signs update packages with it. KeygenCommand stores the secret
 * seed in a file and prints the public key; SignUpdateCommand reads such a file back, hashes the
 * package and prints the signed version file. Standard output is written as the last step, so a
 * failed run prints no key or version text there.
 */
#include "Commands.h"

#include "CommandSupport.h"
#include "update/Ed25519.h"
#include "update/UpdateManifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>

namespace {

// The secret seed of a private key file: 64 hexadecimal digits on the first line.
QByteArray readSecret(const QString &path)
{
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes))
        return {};
    // Trimming also removes the carriage return of a file with Windows line ends.
    const QByteArray line = bytes.split('\n').value(0).trimmed();
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    // The check has to precede fromHex, which skips invalid characters and would turn a damaged
    // line into a shorter key. The 64 digits give 32 bytes.
    if (!hex.match(QString::fromLatin1(line)).hasMatch()) {
        ReportFailure(path, QStringLiteral("not a private key: 64 hexadecimal digits expected"));
        return {};
    }
    return QByteArray::fromHex(line);
}

// The package's SHA-256, read in slices, and its length; false after reporting the failure.
bool hashPackage(const QString &path, QByteArray &sha256, qint64 &length)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        ReportFailure(path, file.errorString());
        return false;
    }
    // The outputs are set just on success; a failed read leaves them untouched.
    sha256 = hash.result();
    length = file.size();
    return true;
}

} // namespace

int KeygenCommand(const QStringList &args)
{
    if (args.size() != 1)
        return ReportUsage(QLatin1String(KeygenUsage));
    const QByteArray secret = GenerateEd25519Secret();
    const QByteArray publicKey = Ed25519PublicKey(secret);
    // Tested before the file is opened, so this failure leaves no key file behind.
    if (publicKey.isEmpty())
        return ReportFailure(QStringLiteral("keygen"), QStringLiteral("libgcrypt is not available"));
    // A 32-byte seed must write 65 bytes: 64 digits and the newline. The flush brings out errors
    // that buffering would hide.
    QFile file(args.first());
    // A new file only, readable by its owner alone: an existing key is never overwritten.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(secret.toHex() + '\n') != 2 * secret.size() + 1 || !file.flush())
        return ReportFailure(args.first(), file.errorString());
    WriteStandardOutput(publicKey.toHex() + '\n');
    return ExitSuccess;
}

int SignUpdateCommand(const QStringList &args)
{
    if (args.size() != 3)
        return ReportUsage(QLatin1String(SignUpdateUsage));
    const QString &version = args[1];
    if (!VersionNumberOf(version))
        return ReportFailure(version, QStringLiteral("not a version: major[.minor[.release]] expected"));
    const QByteArray secret = readSecret(args[0]);
    QByteArray sha256;
    qint64 length = 0;
    // An unusable key ends the command before the package is hashed.
    if (secret.isEmpty() || !hashPackage(args[2], sha256, length))
        return ExitUnreadable;
    // The signature binds version, hash and length together, so the version file below must carry
    // these same three values.
    const QByteArray signature = SignEd25519(secret, ManifestSignedBytes(version, sha256, length));
    if (signature.isEmpty())
        return ReportFailure(QStringLiteral("sign-update"), QStringLiteral("libgcrypt is not available"));
    WriteStandardOutput(VersionFileText(version, sha256, length, signature));
    return ExitSuccess;
}
