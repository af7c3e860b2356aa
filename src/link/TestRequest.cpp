#include "TestRequest.h"

#include "Fields.h"
#include "TestLoader.h"
#include "Transport.h"

#include <QFile>

bool IsTestCode(const QString &text)
{
    if (text.size() != 8)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f')))
            return false;
    }
    return true;
}

qint64 TestSizeOf(const QString &text)
{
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

// Ends the request with an ERROR line to the server and a notice to the student.
void refuse(Channel &channel, const LinkSnapshot &snapshot, LinkResult &result, const QString &text,
            TestNotice notice, const LinkEvents &events)
{
    result.Sent = SendLine(channel, JoinFields(snapshot.ClientId, {QStringLiteral("ERROR"), text}));
    result.Notice = notice;
    if (events.noticeShown)
        events.noticeShown(result);
}

void setPaths(const LinkSnapshot &snapshot, LinkResult &result, const QString &code)
{
    result.TestCode = code;
    result.TestFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqty");
    result.AnswersFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqry");
    result.TimesFilePath = snapshot.WorkFolder + code + QStringLiteral(".vqhy");
}

} // namespace

void RequestTest(Channel &channel, const LinkSnapshot &snapshot, LinkResult &result, const QString &readyLine,
                 const LinkEvents &events)
{
    const Reply reply = SendAndWaitReply(channel, JoinFields(snapshot.ClientId, {QStringLiteral("ASKTEST")}),
                                         QStringLiteral("TESTDISP"), 0, TestReplyLimitMs);
    result.ReadFailed = reply.Failed;
    QStringList fields;
    SplitFields(reply.Line, fields);
    const qint64 size = fields.size() >= 3 ? TestSizeOf(fields[1]) : -1;
    const bool named = fields.size() >= 3 && IsTestCode(fields[2]);
    if (size < 0 || !named) {
        if (size > 0)
            DiscardBytes(channel, size); // a valid count announces bytes that would pass for replies
        refuse(channel, snapshot, result, snapshot.TestNotReceivedText, TestNotice::ReceiveError, events);
        return;
    }
    setPaths(snapshot, result, fields[2]);
    if (QFile::exists(result.AnswersFilePath)) {
        DiscardBytes(channel, size);
        result.Notice = TestNotice::AlreadyPerformed;
        if (events.noticeShown)
            events.noticeShown(result);
        return;
    }
    QFile::remove(result.TestFilePath);
    if (ReceiveFileFromServer(channel, size, result.TestFilePath) != ResultOk) {
        refuse(channel, snapshot, result, snapshot.TestNotReceivedText, TestNotice::ReceiveError, events);
        return;
    }
    auto test = std::make_shared<ReceivedTest>();
    if (!LoadTest(result.TestFilePath, snapshot.StudentName, test->Model, test->Answers, test->States)) {
        refuse(channel, snapshot, result, snapshot.TestNotReadableText, TestNotice::WrongFormat, events);
        return;
    }
    result.Test = std::move(test);
    result.Sent = SendLine(channel, readyLine);
}
