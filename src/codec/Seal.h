// The sealed form of the settings lines kept on disk (workstation identifier, teacher profiles): two-key
// Triple DES in ECB mode over the Windows-1252 bytes, with a final block that carries its own length,
// then Base64. The form must stay byte-for-byte the one other installations write and read.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

using CipherKey = std::array<quint8, 16>;

// Key byte i is the low 8 bits of character i of the pass phrase. A shorter phrase is padded with zero
// bytes and a longer one is cut after 16 characters, so any phrase gives a usable key.
CipherKey DeriveCipherKey(const QByteArray &passPhrase);

// The key made from the pass phrase chosen when the client was built.
CipherKey DefaultCipherKey();

// One Base64 line. Characters outside Windows-1252 are sealed as '?'. Gives the empty text only if the
// cipher itself cannot run, and UnsealText rejects that.
QString SealText(const QString &text, const CipherKey &key);

// The text SealText was given. Returns false, with a reason in *error when asked, for anything that
// SealText cannot have produced: empty input, a character outside the Base64 alphabet, a length that is
// not a whole number of blocks, or a final block claiming more than 7 bytes. text changes only on success.
bool UnsealText(const QString &sealed, const CipherKey &key, QString &text, QString *error = nullptr);
