/*
 * Seals text as Base64 over two-key triple-DES blocks and unseals it again. Sealing encodes to
 * Windows-1252, adds a closing length block, enciphers and then encodes; unsealing undoes these
 * steps in reverse and checks each before trusting the next. Both directions share one cipher
 * routine that takes whole blocks only, so the length block is what lets a text of any length
 * through.
 */
#include "Seal.h"

#include "BuildConfig.h"
#include "Windows1252.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace {
constexpr qsizetype BlockSize = 8;
// EVP counts bytes in int: large inputs go through in pieces (ECB has no state between blocks).
constexpr qsizetype ChunkSize = BlockSize << 17;

// The values are EVP's own enc argument, passed on by a cast: 0 deciphers, 1 enciphers.
enum class Direction { Decipher = 0, Encipher = 1 };

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole-block input through DES-EDE (E(K1) D(K2) E(K1), or its inverse) without padding.
bool runCipher(const QByteArray &in, const CipherKey &key, Direction direction, QByteArray &out)
{
    const CipherContext owner(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX *const context = owner.get();
    // With padding left on, enciphering would add a block of its own and deciphering would hold
    // back the last one. With it off, the input must be whole blocks.
    if (!context
        || EVP_CipherInit_ex(context, EVP_des_ede_ecb(), nullptr, key.data(), nullptr, int(direction)) != 1
        || EVP_CIPHER_CTX_set_padding(context, 0) != 1)
        return false;
    out.resize(in.size());
    auto *target = reinterpret_cast<unsigned char *>(out.data());
    const auto *source = reinterpret_cast<const unsigned char *>(in.constData());
    // Each piece is at most 8 << 17 = 1,048,576 bytes and ends on a block boundary, so a full
    // write is expected each time.
    for (qsizetype done = 0; done < in.size(); done += ChunkSize) {
        const int length = int(std::min(ChunkSize, in.size() - done));
        int written = 0;
        if (EVP_CipherUpdate(context, target + done, &written, source + done, length) != 1
            || written != length)
            return false;
    }
    // Nothing may be left over here; a partial block in the input makes the final call fail.
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int restLength = 0;
    return EVP_CipherFinal_ex(context, rest, &restLength) == 1 && restLength == 0;
}

// The bytes, then a final block: the r bytes left over, zeros, and r itself as the block's last byte.
QByteArray withLengthBlock(QByteArray bytes)
{
    // Ten bytes leave r = 2, so five zeros and a 2 bring them to 16. Eight bytes leave r = 0 and
    // still gain a whole block, so the last byte is a count whatever the length.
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

// A phrase longer than the key is cut and a shorter one leaves zeros at the end; changing this
// makes texts sealed earlier unreadable.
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

// Even an empty text seals to one block, so an empty result means that the cipher failed.
QString SealText(const QString &text, const CipherKey &key)
{
    QByteArray sealed;
    if (!runCipher(withLengthBlock(ToWindows1252(text)), key, Direction::Encipher, sealed))
        return {};
    return QString::fromLatin1(sealed.toBase64());
}

// text is written only on success, error only on failure.
bool UnsealText(const QString &sealed, const CipherKey &key, QString &text, QString *error)
{
    if (sealed.isEmpty())
        return fail(error, QStringLiteral("The sealed text is empty."));
    // toLatin1 turns anything beyond Latin-1 into '?', which the decoder rejects like any other stranger.
    const auto base64 = QByteArray::fromBase64Encoding(sealed.toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!base64)
        return fail(error, QStringLiteral("The sealed text has a character outside the Base64 alphabet."));
    const QByteArray &blocks = base64.decoded;
    // The emptiness check also keeps plain.back() below valid.
    if (blocks.isEmpty() || blocks.size() % BlockSize != 0)
        return fail(error, QStringLiteral("The sealed text does not decode to whole 8-byte blocks."));
    QByteArray plain;
    if (!runCipher(blocks, key, Direction::Decipher, plain))
        return fail(error, QStringLiteral("The cipher could not run."));
    // Read unsigned, so a byte above 127 fails the range check instead of turning negative.
    const auto leftOver = quint8(plain.back());
    if (leftOver >= BlockSize)
        return fail(error, QStringLiteral("The sealed text's last block is damaged or the key is wrong."));
    // Of 16 bytes ending in 2, 16 - 8 + 2 = 10 remain.
    plain.truncate(plain.size() - BlockSize + leftOver);
    text = FromWindows1252(plain);
    return true;
}
