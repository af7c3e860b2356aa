// The exchanges every operation is built from: opening with the greeting, closing with the farewell,
// single lines, replies awaited while filler lines are skipped, and files in both directions.
#pragma once

#include "link/Channel.h"
#include "link/LinkTypes.h"

#include <QString>

// Limits of the reads. A reply line is awaited 500 ms. The greeting's reply and the Test's bytes take
// longer on a busy server, yet a silent server must not hold the link for ever: 30 s for the greeting's
// reply, and a Test transfer fails when no byte came for 30 s.
inline constexpr int ReplyReadMs = 500;
inline constexpr int GreetingReplyLimitMs = 30000;
inline constexpr int FileStallLimitMs = 30000;
// A loaded teacher's machine may take a while to store the answers file before it answers.
inline constexpr int ReceiptLimitMs = 10000;
// The largest byte count the 4-byte count of a sent file can carry.
inline constexpr qint64 MaxSentFileSize = 0x7fffffff;

// The second half of connecting, once the channel's opening has settled: greets the server with
// ClientId#CONN (ASCII) and reads its one reply line (ASCII, not trimmed).
LinkOutcome GreetServer(Channel &channel, const QString &clientId);

// ClientId#DISCONN (ASCII), then the connection closed. AlreadyDisconnected when the line
// could not be written; the connection is closed all the same.
LinkOutcome DisconnectFromServer(Channel &channel, const QString &clientId);

bool SendLine(Channel &channel, const QString &line);

// One line within 500 ms, UTF-8, trimmed; empty on a time-out or any failure.
QString ReadReplyLine(Channel &channel);

struct Reply {
    QString Line;        // the last line read, trimmed
    bool Failed = false; // the connection ended or a line was too long while waiting
};

// Reads until a non-empty line other than skipWord, at most maxReads reads (0: no limit on their
// number) and, when limitMs is not 0, no longer than limitMs in all.
Reply AwaitReply(Channel &channel, const QString &skipWord, int maxReads, int limitMs = 0);

// AwaitReply with every failure giving the empty line.
QString WaitReply(Channel &channel, const QString &skipWord, int maxReads);

// The line in ASCII, then AwaitReply. A line that cannot be written gives an empty reply, not read.
Reply SendAndWaitReply(Channel &channel, const QString &line, const QString &skipWord, int maxReads,
                       int limitMs = 0);

// ClientId#word#testCode#size (ASCII), the size as a 4-byte big-endian count, then the file's bytes.
// Whatever arrived before the file's last bytes go out cannot be the server's answer to it, so it is
// dropped first. sha256, when given, receives the digest of the bytes as sent.
LinkOutcome SendFileToServer(Channel &channel, const QString &clientId, const QString &testCode,
                             const QString &word, const QString &path, QByteArray *sha256 = nullptr);

// Lines are read until one of the words comes, for at most limitMs; any other line (TESTDISP, a stray
// or garbled one) answers nothing here and is skipped. The Line is the word, or empty.
Reply AwaitOneOf(Channel &channel, const QStringList &words, int limitMs);

// Exactly byteCount bytes into a temporary file beside path, renamed to path once all arrived; on
// any failure nothing is left at path or beside it. A file already at path is replaced.
LinkOutcome ReceiveFileFromServer(Channel &channel, qint64 byteCount, const QString &path);

// Reads byteCount bytes and keeps none, so they are not taken for the replies that follow.
bool DiscardBytes(Channel &channel, qint64 byteCount);
