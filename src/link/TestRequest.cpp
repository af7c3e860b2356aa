/*
 * Carries a Test request from the ASKTEST line to the loaded model. The reply is parsed and
 * checked first, then the paths and the transfer deadline are derived from it, the bytes are
 * received or discarded, and the file is loaded. Each early end fills the result with either a
 * cancellation or a notice, and the connection stays open only where the position in the stream is
 * still known.
 */
#include "link/TestRequest.h"

#include "codec/Fields.h"
#include "link/Transport.h"
#include "quiz/TestLoader.h"

#include <QFile>

bool IsTestCode(const QString &text)
{
    if (text.size() != 8)
        return false;
    // The ASCII ranges are spelled out so that digits of other scripts do not pass.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

qint64 TestSizeOf(const QString &text)
{
    // Ten digits reach at most 9,999,999,999, so the sum below cannot overflow; an eleventh is
    // refused even if it is a leading zero.
    if (text.isEmpty() || text.size() > 10)
        return -1;
    qint64 size = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        size = size * 10 + (c.unicode() - '0');
    }
    return size <= MaxTestFileSize ? size : -1;
}

namespace {

// Ends the request with an ERROR line to the server and a notice to the student; when the rest of the
// stream cannot be read as lines any more, the connection is closed too.
void refuse(Channel &channel, const LinkSnapshot &snapshot, LinkResult &result, const QString &text,
            TestNotice notice, const LinkEvents &events, bool closeAfter)
{
    // The line has to go out before the close, and LinkDown is read after it, so it also reports a
    // connection that was lost while sending.
    result.Sent = SendLine(channel, JoinFields(snapshot.ClientId, {QStringLiteral("ERROR"), text}));
    if (closeAfter)
        channel.close();
    result.LinkDown = !channel.isOpen();
    result.Notice = notice;
    if (events.noticeShown)
        events.noticeShown(result);
}

// WorkFolder is joined as it stands, so it must already end in a separator.
void setPaths(const LinkSnapshot &snapshot, LinkResult &result, const QString &code)
{
    result.TestCode = code;
    result.TestFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqty");
    result.AnswersFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqry");
    result.TimesFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqhy");
}

// The reply's fields, once it proves a whole reply: its size and its code (upper case, as a typed code
// is, so the files it names can be recovered by it).
struct TestOffer {
    qint64 Size = -1;
    QString Code;
};

// Size alone tells whether the offer holds: a bad size can come with a valid code, and a bad code
// leaves Size at -1.
TestOffer offerOf(const QString &line)
{
    QStringList fields;
    SplitFields(line, fields);
    if (fields.size() < 3 || !IsTestCode(fields[2]))
        return {};
    return {TestSizeOf(fields[1]), fields[2].toUpper()};
}

} // namespace

void RequestTest(Channel &channel, const LinkSnapshot &snapshot, LinkResult &result, const QString &readyLine,
                 const LinkEvents &events)
{
    // With 0 as the read count, filler lines are skipped without limit and only the time ends the
    // wait.
    const Reply reply = SendAndWaitReply(channel, JoinFields(snapshot.ClientId, {QStringLiteral("ASKTEST")}),
                                         QStringLiteral("TESTDISP"), 0, TestReplyLimitMs);
    result.ReadFailed = reply.Failed;
    // Checked before the reply, because a cancelled wait can leave no usable line and would
    // otherwise be refused with a notice.
    if (channel.cancelled()) {
        result.Cancelled = true;
        return;
    }
    const TestOffer offer = offerOf(reply.Line);
    if (offer.Size < 0) {
        refuse(channel, snapshot, result, snapshot.TestNotReceivedText, TestNotice::ReceiveError, events,
               true);
        return;
    }
    setPaths(snapshot, result, offer.Code);
    // A Test of 10 MiB gets 60,000 + 10,000 = 70,000 ms from now.
    channel.setDeadline(channel.clockMs() + TestTransferBaseMs +
                        offer.Size * 1000 / TestTransferBytesPerSecond);
    // The server sends the Test's bytes regardless, so they are read off to keep the connection
    // usable for later lines.
    if (QFile::exists(result.AnswersFilePath)) {
        if (!DiscardBytes(channel, offer.Size))
            channel.close();
        result.LinkDown = !channel.isOpen();
        result.Notice = TestNotice::AlreadyPerformed;
        if (events.noticeShown)
            events.noticeShown(result);
        return;
    }
    // After a broken transfer an unknown number of bytes may still come, hence the close.
    if (ReceiveFileFromServer(channel, offer.Size, result.TestFilePath) != LinkOutcome::Ok) {
        if (channel.cancelled()) {
            result.Cancelled = true;
            return;
        }
        refuse(channel, snapshot, result, snapshot.TestNotReceivedText, TestNotice::ReceiveError, events,
               true);
        return;
    }
    auto test = std::make_shared<ReceivedTest>();
    // All the bytes have been read by now, so a Test that does not load leaves the connection
    // open.
    if (!LoadTest(result.TestFilePath, snapshot.StudentName, test->Model, test->Answers, test->States)) {
        refuse(channel, snapshot, result, snapshot.TestNotReadableText, TestNotice::WrongFormat, events,
               false);
        return;
    }
    result.Test = std::move(test);
    // Sent only after loading, so the server never hears of readiness for a Test that could not be
    // read.
    result.Sent = SendLine(channel, readyLine);
    result.LinkDown = !result.Sent;
}
