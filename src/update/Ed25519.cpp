/*
 * Wraps libgcrypt's EdDSA on the Ed25519 curve in functions that take and return raw bytes. Keys,
 * messages and signatures become S-expressions through build(), each held by a Sexp that releases
 * it on every return path. Signing and verifying share messageData(), so both use the same flags
 * and hash. Failures show as an empty array or false.
 */
#include "update/Ed25519.h"

#include "codec/GcryptLibrary.h"

#include <gcrypt.h>

#include <memory>

namespace {

struct SexpFree {
    void operator()(gcry_sexp_t s) const { gcry_sexp_release(s); }
};
using Sexp = std::unique_ptr<gcry_sexp, SexpFree>;

// Each %b consumes two arguments, an int length and a pointer. Callers cast sizes to int because a
// qsizetype passed through the variadic call would be read with the wrong width.
Sexp build(const char *format, auto... args)
{
    gcry_sexp_t made = nullptr;
    if (gcry_sexp_build(&made, nullptr, format, args...) != 0)
        return {};
    return Sexp(made);
}

Sexp secretKey(const QByteArray &secret)
{
    if (secret.size() != Ed25519KeySize || !GcryptReady())
        return {};
    return build("(private-key (ecc (curve Ed25519) (flags eddsa) (d %b)))", int(secret.size()),
                 secret.constData());
}

Sexp messageData(const QByteArray &message)
{
    return build("(data (flags eddsa) (hash-algo sha512) (value %b))", int(message.size()),
                 message.constData());
}

// The bytes of the sub-list named token (as "r" in "(sig-val (eddsa (r …) (s …)))").
QByteArray tokenBytes(gcry_sexp_t list, const char *token)
{
    const Sexp found(gcry_sexp_find_token(list, token, 0));
    if (!found)
        return {};
    size_t size = 0;
    // Element 0 is the token's name and element 1 its value. The pointer leads into found, so the
    // bytes are copied before found is released.
    const char *data = gcry_sexp_nth_data(found.get(), 1, &size);
    return data ? QByteArray(data, qsizetype(size)) : QByteArray();
}

} // namespace

QByteArray GenerateEd25519Secret()
{
    if (!GcryptReady())
        return {};
    QByteArray secret(Ed25519KeySize, '\0');
    gcry_randomize(secret.data(), size_t(secret.size()), GCRY_VERY_STRONG_RANDOM);
    return secret;
}

QByteArray Ed25519PublicKey(const QByteArray &secret)
{
    const Sexp key = secretKey(secret);
    gcry_ctx_t context = nullptr;
    // The null key is tested first, so on this early return there is no context to release.
    if (!key || gcry_mpi_ec_new(&context, key.get(), nullptr) != 0)
        return {};
    QByteArray publicKey;
    // Asks for the public point in EdDSA's compact encoding, worked out from the secret. It comes
    // as an opaque value with its length in bits, 256 / 8 = 32 bytes, and as a copy that must be
    // released here.
    if (gcry_mpi_t q = gcry_mpi_ec_get_mpi("q@eddsa", context, 1)) {
        unsigned int bits = 0;
        if (const void *bytes = gcry_mpi_get_opaque(q, &bits))
            publicKey = QByteArray(static_cast<const char *>(bytes), qsizetype(bits / 8));
        gcry_mpi_release(q);
    }
    gcry_ctx_release(context);
    return publicKey.size() == Ed25519KeySize ? publicKey : QByteArray();
}

QByteArray SignEd25519(const QByteArray &secret, const QByteArray &message)
{
    const Sexp key = secretKey(secret);
    const Sexp data = messageData(message);
    gcry_sexp_t signed_ = nullptr;
    if (!key || !data || gcry_pk_sign(&signed_, data.get(), key.get()) != 0)
        return {};
    const Sexp signature(signed_);
    const QByteArray r = tokenBytes(signature.get(), "r");
    const QByteArray s = tokenBytes(signature.get(), "s");
    // Both halves must be full size, since VerifyEd25519() splits the joined signature at byte 32.
    if (r.size() != Ed25519KeySize || s.size() != Ed25519KeySize)
        return {};
    return QByteArray(r).append(s);
}

bool VerifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    if (publicKey.size() != Ed25519KeySize || signature.size() != Ed25519SignatureSize || !GcryptReady())
        return false;
    const Sexp key = build("(public-key (ecc (curve Ed25519) (flags eddsa) (q %b)))", int(publicKey.size()),
                           publicKey.constData());
    const Sexp data = messageData(message);
    const Sexp sig = build("(sig-val (eddsa (r %b) (s %b)))", int(Ed25519KeySize), signature.constData(),
                           int(Ed25519KeySize), signature.constData() + Ed25519KeySize);
    // Null expressions are ruled out before the call; a bad signature and a library error both
    // give a nonzero code, hence false.
    return key && data && sig && gcry_pk_verify(sig.get(), data.get(), key.get()) == 0;
}
