/*
 * Converts between the version file and an UpdateManifest, and decides whether a manifest holds.
 * The file has four lines: version, SHA-256 in hex, length in decimal, and a base64 signature over
 * the first three. Parsing reports no error: a malformed field becomes an empty array or -1, which
 * VerifyManifest() refuses.
 */
#include "update/UpdateManifest.h"

#include "shell/AppInfo.h"
#include "update/Ed25519.h"

#include <QByteArrayList>
#include <QRegularExpression>

namespace {

QByteArrayList fileLines(const QByteArray &content)
{
    QByteArrayList lines = content.split('\n');
    // Carriage returns go, so a file saved with Windows line ends yields the same signed bytes.
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

QByteArray hashOf(const QByteArray &line)
{
    // Checked first because fromHex() skips invalid characters instead of failing.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return hex.match(QString::fromLatin1(line)).hasMatch() ? QByteArray::fromHex(line) : QByteArray();
}

qint64 lengthOf(const QByteArray &line)
{
    // Eighteen digits always fit a qint64, so the conversion cannot overflow.
    static const QRegularExpression decimal(QStringLiteral("^[0-9]{1,18}$"));
    return decimal.match(QString::fromLatin1(line)).hasMatch() ? line.toLongLong() : -1;
}

QByteArray signatureOf(const QByteArray &line)
{
    const auto decoded = QByteArray::fromBase64Encoding(line, QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == Ed25519SignatureSize ? decoded.decoded : QByteArray();
}

} // namespace

UpdateManifest ParseVersionFile(const QByteArray &content)
{
    const QByteArrayList lines = fileLines(content);
    UpdateManifest manifest;
    manifest.VersionText = QString::fromUtf8(lines.value(0));
    // A shorter file still gives its version text, enough to compare versions.
    if (lines.size() < 4)
        return manifest;
    manifest.Sha256 = hashOf(lines[1]);
    manifest.Length = lengthOf(lines[2]);
    manifest.Signature = signatureOf(lines[3]);
    // Taken from the lines as received: rebuilding them would turn an uppercase hash into
    // lowercase and break its signature.
    manifest.SignedBytes = lines.mid(0, 3).join('\n');
    return manifest;
}

QByteArray ManifestSignedBytes(const QString &versionText, const QByteArray &sha256, qint64 length)
{
    return versionText.toUtf8() + '\n' + sha256.toHex() + '\n' + QByteArray::number(length);
}

QByteArray VersionFileText(const QString &versionText, const QByteArray &sha256, qint64 length,
                           const QByteArray &signature)
{
    return ManifestSignedBytes(versionText, sha256, length) + '\n' + signature.toBase64() + '\n';
}

bool VerifyManifest(const UpdateManifest &manifest, const QByteArray &publicKey)
{
    // A signature can be valid over a malformed hash or length line, so both fields are tested as
    // well.
    return !manifest.Sha256.isEmpty() && manifest.Length >= 0 &&
           VerifyEd25519(publicKey, manifest.SignedBytes, manifest.Signature);
}

std::optional<int> VersionNumberOf(const QString &versionText)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,3}(\\.[0-9]{1,2}){0,2}$"));
    if (!form.match(versionText).hasMatch())
        return std::nullopt;
    return ParseVersion(versionText);
}
