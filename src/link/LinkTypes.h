// What the window hands the server link with each operation, and what comes back: plain values, so no
// process-wide state is read or written off the main thread.
#pragma once

#include "quiz/AnswerModel.h"
#include "quiz/TestModel.h"

#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

struct ClientState;

enum LinkOperation : quint8 {
    opConnect = 0,
    opRequestTest = 1,
    opSendAnswers = 2,
    opClearFiles = 3,
    opRestartTest = 4,
    opStop = 5,
    opProgress = 6,
    opKeepAlive = 7,
};

// The client state an operation needs, taken on the main thread when it is asked for.
struct LinkSnapshot {
    QString ClientId;
    QString StudentName;
    QString ServerIP;
    quint16 ServerPort = 0;
    QString WorkFolder;
    QString TestCode;
    QString AnswersFilePath;
    int CurrentQuestion = 0;
    bool TestClosed = false;
    bool LinkConnected = false;
    int ClosedCount = 0;
    int QuestionCount = 0;
    // The ERROR line's texts in the language of the moment.
    QString TestNotReadableText;
    QString TestNotReceivedText;
};

// Main thread only: reads the client state and the current texts.
LinkSnapshot SnapshotOf(const ClientState &client, int questionCount);

// The notices that end a Test request instead of its result.
enum class TestNotice : quint8 { None, WrongFormat, ReceiveError, AlreadyPerformed };

// A Test received and loaded on the link thread, for the window to make the running one.
struct ReceivedTest {
    TestModel Model;
    AnswerModel Answers;
    QuestionStates States{};
};

// How connecting, disconnecting or a file transfer ended.
enum class LinkOutcome : quint8 {
    Ok,
    OkTestAvailable,     // connected, and the server has a Test ready
    CannotConnect,       // no connection, or the greeting had no answer
    AlreadyDisconnected, // the farewell could not be written: the connection was gone
    NoFile,              // the file to send does not exist
    CannotSend,          // a file could not be sent or received whole
};

// The outcome's name, for logs and reports.
QString LinkOutcomeName(LinkOutcome outcome);

struct LinkResult {
    LinkOperation Operation = opConnect;
    LinkOutcome Outcome = LinkOutcome::Ok; // last outcome of connecting or disconnecting
    QString Reply;                         // reply kept by sending answers, clearing and stopping
    bool Connected = false;                // the connection was open after connecting
    bool Sent = false; // Test request: the last line was written; answers: they were accepted
    bool TestReady = false;
    bool StopGranted = false;
    bool ClearGranted = false;
    bool ReadFailed = false; // a reply could not be read: the connection ended or sent a line too long
    bool LinkDown = false;   // the connection is not usable any more: it ended, or was closed by the client
    bool Cancelled = false;  // a Test request given up because the window is closing
    int ConnectAttempt = 0;  // sending answers: the attempt about to start (1 or 2)
    quint8 ProgressPercent = 0;
    // Test request.
    TestNotice Notice = TestNotice::None;
    QString TestCode;
    QString TestFilePath;
    QString AnswersFilePath;
    QString TimesFilePath;
    // Sending answers: the fingerprint of the bytes sent (see Fingerprint.h).
    QString Fingerprint;
    std::shared_ptr<const ReceivedTest> Test; // set when the Test loaded
};

// The hand-overs made in the middle of an operation.
struct LinkEvents {
    std::function<void(const LinkResult &)> connectionShown; // opConnect, after connecting
    std::function<void(int attempt)> attemptShown;           // opSendAnswers, before each attempt
    std::function<void(const LinkResult &)> noticeShown;     // opRequestTest's three notices
};

Q_DECLARE_METATYPE(LinkResult)
