#include "codec/Seal.h"

#include "BuildConfig.h"
#include "codec/GcryptLibrary.h"
#include "codec/Windows1252.h"

#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {
constexpr qsizetype BlockSize = 8;

enum class Direction { Decipher, Encipher };

using CipherHandle = std::unique_ptr<gcry_cipher_handle, decltype(&gcry_cipher_close)>;

// Runs the whole-block input through DES-EDE (E(K1) D(K2) E(K1), or its inverse) without padding.
bool runCipher(const QByteArray &in, const CipherKey &key, Direction direction, QByteArray &out)
{
    if (in.size() % BlockSize != 0 || !GcryptReady())
        return false;
    gcry_cipher_hd_t opened = nullptr;
    if (gcry_cipher_open(&opened, GCRY_CIPHER_3DES, GCRY_CIPHER_MODE_ECB, 0) != 0)
        return false;
    const CipherHandle handle(opened, &gcry_cipher_close);
    std::array<unsigned char, 3 * BlockSize> threeKeys{}; // K1 K2 K1: the two-key form
    std::copy(key.begin(), key.end(), threeKeys.begin());
    std::copy_n(key.begin(), BlockSize, threeKeys.begin() + 2 * BlockSize);
    // Pass phrases are chosen by installations: a weak DES half is theirs to pick, as before.
    gcry_cipher_ctl(opened, GCRYCTL_SET_ALLOW_WEAK_KEY, nullptr, 1);
    if (gcry_cipher_setkey(opened, threeKeys.data(), threeKeys.size()) != 0)
        return false;
    out = in;
    const gcry_error_t result = direction == Direction::Encipher
                                    ? gcry_cipher_encrypt(opened, out.data(), size_t(out.size()), nullptr, 0)
                                    : gcry_cipher_decrypt(opened, out.data(), size_t(out.size()), nullptr, 0);
    return result == 0;
}

// The bytes, then a final block: the r bytes left over, zeros, and r itself as the block's last byte.
QByteArray withLengthBlock(QByteArray bytes)
{
    const qsizetype leftOver = bytes.size() % BlockSize;
    bytes.append(BlockSize - 1 - leftOver, '\0');
    bytes.append(char(leftOver));
    return bytes;
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}
} // namespace

CipherKey DeriveCipherKey(const QByteArray &passPhrase)
{
    CipherKey key{};
    std::copy_n(passPhrase.cbegin(), std::min<qsizetype>(passPhrase.size(), key.size()), key.begin());
    return key;
}

CipherKey DefaultCipherKey()
{
    static const CipherKey key = DeriveCipherKey(QByteArray(BuildConfig::SealPassPhrase));
    return key;
}

QString SealText(const QString &text, const CipherKey &key)
{
    QByteArray sealed;
    if (!runCipher(withLengthBlock(ToWindows1252(text)), key, Direction::Encipher, sealed))
        return {};
    return QString::fromLatin1(sealed.toBase64());
}

bool UnsealText(const QString &sealed, const CipherKey &key, QString &text, QString *error)
{
    if (sealed.isEmpty())
        return fail(error, QStringLiteral("The sealed text is empty."));
    // toLatin1 turns anything beyond Latin-1 into '?', which the decoder rejects like any other stranger.
    const auto base64 =
        QByteArray::fromBase64Encoding(sealed.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!base64)
        return fail(error, QStringLiteral("The sealed text has a character outside the Base64 alphabet."));
    const QByteArray &blocks = base64.decoded;
    if (blocks.isEmpty() || blocks.size() % BlockSize != 0)
        return fail(error, QStringLiteral("The sealed text does not decode to whole 8-byte blocks."));
    QByteArray plain;
    if (!runCipher(blocks, key, Direction::Decipher, plain))
        return fail(error, QStringLiteral("The cipher could not run."));
    const auto leftOver = quint8(plain.back());
    if (leftOver >= BlockSize)
        return fail(error, QStringLiteral("The sealed text's last block is damaged or the key is wrong."));
    plain.truncate(plain.size() - BlockSize + leftOver);
    text = FromWindows1252(plain);
    return true;
}
