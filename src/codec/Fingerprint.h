// A short fingerprint of a file's bytes that a student and a teacher can read to each other: the first
// eight hexadecimal digits of its SHA-256, upper case, in two groups of four ("1A2B 3C4D"). The client
// shows it for the answers it sent and teacher-sim prints it for the answers it stored, so a disputed
// delivery can be settled by comparing the two.
#pragma once

#include <QByteArray>
#include <QString>

QString FingerprintOf(const QByteArray &bytes);

// The fingerprint of bytes whose SHA-256 digest was taken as they went by.
QString FingerprintOfDigest(const QByteArray &sha256);

// The fingerprint of a whole file, read in pieces; empty when the file cannot be read.
QString FileFingerprint(const QString &path);
