/*
 * Copies the client state and two texts into a plain value for the link's operations, and names
 * the outcomes of those operations for logs.
 */
#include "link/LinkTypes.h"

#include "shell/ClientState.h"
#include "shell/Texts.h"

LinkSnapshot SnapshotOf(const ClientState &client, int questionCount)
{
    LinkSnapshot s;
    s.ClientId = client.ClientId;
    s.StudentName = client.StudentName;
    s.ServerIP = client.ServerIP;
    // Text that is not a number from 0 to 65535 gives port 0.
    s.ServerPort = quint16(client.ServerPort.toUShort());
    s.WorkFolder = client.WorkFolder;
    s.TestCode = client.TestCode;
    s.AnswersFilePath = client.AnswersFilePath;
    s.CurrentQuestion = client.CurrentQuestion;
    s.TestClosed = client.TestClosed != 0;
    s.LinkConnected = client.LinkConnected != 0;
    s.ClosedCount = client.ClosedCount;
    s.QuestionCount = questionCount;
    // Copied now, so a later change of language does not alter an operation already asked for.
    s.TestNotReadableText = TxtTestFileUnreadable;
    s.TestNotReceivedText = TxtTestFileNotReceived;
    return s;
}

QString LinkOutcomeName(LinkOutcome outcome)
{
    switch (outcome) {
    case LinkOutcome::Ok:
        return QStringLiteral("ok");
    case LinkOutcome::OkTestAvailable:
        return QStringLiteral("ok, Test available");
    case LinkOutcome::CannotConnect:
        return QStringLiteral("cannot connect");
    case LinkOutcome::AlreadyDisconnected:
        return QStringLiteral("already disconnected");
    case LinkOutcome::NoFile:
        return QStringLiteral("no such file");
    case LinkOutcome::CannotSend:
        return QStringLiteral("cannot send");
    }
    // Reached for a value outside the enumeration; the switch has no default, so compilers can
    // warn about an enumerator without a name.
    return {};
}
