// Ed25519 signatures (RFC 8032) through libgcrypt: what signs an update package and what checks it.
#pragma once

#include <QByteArray>

inline constexpr qsizetype Ed25519KeySize = 32;       // a secret seed, and a public key
inline constexpr qsizetype Ed25519SignatureSize = 64; // R then S

// A new secret seed from the strong random source; empty when libgcrypt is not available.
QByteArray GenerateEd25519Secret();

// The public key of a secret seed; empty for a seed of the wrong size.
QByteArray Ed25519PublicKey(const QByteArray &secret);

// The signature of message by the secret seed; empty for a seed of the wrong size.
QByteArray SignEd25519(const QByteArray &secret, const QByteArray &message);

// Whether signature is the public key's signature of message. False for keys or signatures of the
// wrong size.
bool VerifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);
