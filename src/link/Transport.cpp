/*
 * Builds the link's exchanges out of the channel's line and byte operations. Replies are awaited
 * by reading line after line until one counts, within limits on reads or time. Files travel in
 * pieces, so memory use does not grow with their size, and a received file takes its final name
 * only once it is complete.
 */
#include "link/Transport.h"

#include "codec/Fields.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>

namespace {
constexpr qint64 FilePiece = 256 * 1024;

QString lineOf(const QString &clientId, const QString &word)
{
    return JoinFields(clientId, {word});
}
} // namespace

LinkOutcome GreetServer(Channel &channel, const QString &clientId)
{
    if (!channel.isOpen() ||
        !channel.writeLine(lineOf(clientId, QStringLiteral("CONN")), LineEncoding::Ascii))
        return LinkOutcome::CannotConnect;
    const LineRead reply = channel.readLine(GreetingReplyLimitMs, LineEncoding::Ascii);
    if (reply.Status != ReadStatus::Ok)
        return LinkOutcome::CannotConnect;
    // The match is exact and untrimmed; any other line also counts as connected, just without a
    // Test on offer.
    return reply.Text == QLatin1String("TESTDISP") ? LinkOutcome::OkTestAvailable : LinkOutcome::Ok;
}

LinkOutcome DisconnectFromServer(Channel &channel, const QString &clientId)
{
    const bool written = channel.writeLine(lineOf(clientId, QStringLiteral("DISCONN")), LineEncoding::Ascii);
    channel.close();
    return written ? LinkOutcome::Ok : LinkOutcome::AlreadyDisconnected;
}

bool SendLine(Channel &channel, const QString &line)
{
    return channel.writeLine(line, LineEncoding::Utf8);
}

QString ReadReplyLine(Channel &channel)
{
    return TrimLine(channel.readLine(ReplyReadMs).Text);
}

// When a limit ends the wait, the last line read is returned as it is, so the caller may get
// skipWord itself or an empty line. Skipping TESTDISP with maxReads 3, the lines "", "TESTDISP",
// "X" give "X"; three times TESTDISP gives TESTDISP.
Reply AwaitReply(Channel &channel, const QString &skipWord, int maxReads, int limitMs)
{
    const qint64 end = channel.clockMs() + limitMs;
    Reply reply;
    for (int n = 1; reply.Line.isEmpty() || reply.Line == skipWord; ++n) {
        if ((maxReads != 0 && n > maxReads) || (limitMs > 0 && channel.clockMs() >= end))
            break;
        const LineRead read = channel.readLine(ReplyReadMs);
        // A failure also drops a filler line read earlier, while a time-out just leads to the next
        // read.
        if (read.Status == ReadStatus::Failed) {
            reply = {{}, true};
            break;
        }
        reply.Line = TrimLine(read.Text);
    }
    return reply;
}

QString WaitReply(Channel &channel, const QString &skipWord, int maxReads)
{
    return AwaitReply(channel, skipWord, maxReads).Line;
}

Reply SendAndWaitReply(Channel &channel, const QString &line, const QString &skipWord, int maxReads,
                       int limitMs)
{
    // Failed stays false here: it speaks of the wait, which never began.
    if (!channel.writeLine(line, LineEncoding::Ascii))
        return {};
    return AwaitReply(channel, skipWord, maxReads, limitMs);
}

LinkOutcome SendFileToServer(Channel &channel, const QString &clientId, const QString &testCode,
                             const QString &word, const QString &path, QByteArray *sha256)
{
    QFile file(path);
    if (!file.exists())
        return LinkOutcome::NoFile;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxSentFileSize)
        return LinkOutcome::CannotSend;
    // Taken once, because the header and the count both promise it: bytes added to the file later
    // are not sent, and a file that shrinks ends in CannotSend.
    const qint64 size = file.size();
    const QString header = JoinFields(clientId, {word, testCode, QString::number(size)});
    if (!channel.writeLine(header, LineEncoding::Ascii))
        return LinkOutcome::CannotSend;
    QByteArray count(4, Qt::Uninitialized);
    // The highest byte goes first: 300 is sent as 00 00 01 2C.
    qToBigEndian(quint32(size), count.data());
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // An empty file never enters the loop, so the count is the last thing sent and stale input
    // must go before it.
    if (size == 0)
        channel.dropStale();
    if (!channel.writeBytes(count))
        return LinkOutcome::CannotSend;
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = file.read(qMin(left, FilePiece));
        if (piece.isEmpty())
            return LinkOutcome::CannotSend;
        left -= piece.size();
        // A file of 600 KiB goes as 256, 256 and 88 KiB, and the drop comes just before the 88.
        // Any later, it could throw away the server's real answer.
        if (left == 0)
            channel.dropStale();
        digest.addData(piece);
        if (!channel.writeBytes(piece))
            return LinkOutcome::CannotSend;
    }
    if (sha256)
        *sha256 = digest.result();
    return LinkOutcome::Ok;
}

Reply AwaitOneOf(Channel &channel, const QStringList &words, int limitMs)
{
    const qint64 end = channel.clockMs() + limitMs;
    while (channel.clockMs() < end) {
        // Each read gets only the time that is left, so skipped lines do not extend the wait.
        const LineRead read = channel.readLine(int(end - channel.clockMs()));
        // A failed read on a connection that is still open and not cancelled is treated like a
        // stray line.
        if (read.Status == ReadStatus::Failed && (!channel.isOpen() || channel.cancelled()))
            return {{}, true};
        const QString line = TrimLine(read.Text);
        if (words.contains(line))
            return {line, false};
    }
    return {};
}

LinkOutcome ReceiveFileFromServer(Channel &channel, qint64 byteCount, const QString &path)
{
    // Placed in the target's own folder so that the rename stays on one file system.
    QTemporaryFile part(QFileInfo(path).absolutePath() + QStringLiteral("/XXXXXX.part"));
    if (!part.open())
        return LinkOutcome::CannotSend;
    // A short write makes the callback return false, which counts as a failed transfer.
    const bool received = channel.readBytes(
        byteCount, [&part](const QByteArray &piece) { return part.write(piece) == piece.size(); },
        FileStallLimitMs);
    if (!received || !part.flush())
        return LinkOutcome::CannotSend;
    // The rename does not overwrite, so an older file has to go first; this waits until all the
    // bytes have arrived, so a failed transfer leaves that file alone.
    QFile::remove(path);
    if (!part.rename(path))
        return LinkOutcome::CannotSend;
    part.setAutoRemove(false); // it is the Test file now
    return LinkOutcome::Ok;
}

// Uses the same stall limit as a kept file; false means the bytes were not all read, and the
// caller can no longer tell where the next line starts.
bool DiscardBytes(Channel &channel, qint64 byteCount)
{
    return channel.readBytes(
        byteCount, [](const QByteArray &) { return true; }, FileStallLimitMs);
}
