// The eight operations against an in-memory server, one table row per server behaviour: the lines the
// client writes, the outcome, and that nothing of a reply is left over to be taken for the next one.
#include "support/TestBuilder.h"

#include "codec/Fingerprint.h"
#include "link/MemoryChannel.h"
#include "link/Operations.h"
#include "link/Transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The client's id opens each line it writes. The code below names the files of the Test in the
// work folder, with a different extension for each kind.
const QString Id = QStringLiteral("AB12CD34");
const QString Code = QStringLiteral("0A1B2C3D");

// The server: for each command word (field 1 of the client's line) the replies to its occurrences in
// turn, the last one repeated. A reply is pieces separated by "|", each arriving in a read of its own;
// a piece "<close>" closes the connection; in a piece "<test>", "<test1>", "<test2>" stand for the
// Test's bytes or their halves and "<size>" for their count. A piece "@N:…" arrives N ms (simulated)
// after the line; "^:…" once the file the line announces (SENDANSW) has arrived whole.
class ScriptedServer
{
public:
    explicit ScriptedServer(const QByteArrayList &script)
    {
        for (const QByteArray &entry : script) {
            // The entry is cut at its first equals sign, and entries for the same word are kept in
            // the order given. "CONN=" stores an empty reply, which makes that occurrence of the
            // word go unanswered.
            const qsizetype eq = entry.indexOf('=');
            m_replies[entry.left(eq)].append(entry.mid(eq + 1));
        }
    }

    void operator()(MemoryChannel &channel, const QByteArray &line)
    {
        // A reference, because taking a reply below has to shorten the stored list. A word that
        // the script does not mention gets an empty list and is met with silence.
        QByteArrayList &replies = m_replies[line.split('#').value(1)];
        if (replies.isEmpty())
            return;
        // Replies are used up until one is left, and that one stays for later occurrences of the
        // word.
        const QByteArray reply = replies.size() > 1 ? replies.takeFirst() : replies.first();
        // The position in the client's output where the announced file ends: the bytes written so
        // far, 4 bytes of length, and the count in field 3. For "AB12CD34#SENDANSW#0A1B2C3D#19"
        // that adds 4 + 19. The value matters only to pieces marked with "^:".
        const qint64 fileEnd = channel.written().size() + 4 + line.split('#').value(3).toLongLong();
        for (const QByteArray &piece : reply.split('|'))
            send(channel, piece, fileEnd);
    }

private:
    static void send(MemoryChannel &channel, QByteArray piece, qint64 fileEnd)
    {
        static const QByteArray test = builder::smallTestBytes();
        // Minus one means no delay was given, which leaves 0 free as a delay.
        qint64 delayMs = -1;
        bool afterFile = false;
        if (piece.startsWith('@')) {
            // "@1600:RECANSW" gives a delay of 1600 and the piece "RECANSW". The pieces of a reply
            // are sent in one go on an unmoved clock, so each delay counts from the client's line
            // and not from the piece before.
            delayMs = piece.mid(1, piece.indexOf(':') - 1).toLongLong();
            piece = piece.mid(piece.indexOf(':') + 1);
        } else if (piece.startsWith("^:")) {
            afterFile = true;
            piece = piece.mid(2);
        }
        // The Test's bytes are put in after the reply was split and the prefix removed, so a "|",
        // "@" or "^" among them is not taken for script syntax. With an odd count the first half
        // is the shorter one, and the two still make up the whole.
        piece.replace("<size>", QByteArray::number(test.size()))
            .replace("<test1>", test.left(test.size() / 2))
            .replace("<test2>", test.mid(test.size() / 2))
            .replace("<test>", test);
        // An empty piece reaches none of these branches and sends nothing.
        if (piece == "<close>")
            channel.serverClose();
        else if (afterFile)
            channel.serverSendAfter(fileEnd, piece);
        else if (delayMs >= 0)
            channel.serverSendAt(channel.clockMs() + delayMs, piece);
        else if (!piece.isEmpty())
            channel.serverSend(piece);
    }

    QMap<QByteArray, QByteArrayList> m_replies;
};

// What an operation did, as one comparable text.
QString outcomeOf(const LinkResult &r, const QList<int> &attempts, int shown)
{
    // The parts come in a fixed order and just when they apply, so a row states the whole outcome:
    // a flag that is set unexpectedly fails the comparison as surely as one that is not set. An
    // outcome with nothing set is the empty text.
    QStringList parts;
    const std::pair<bool, const char *> flags[] = {
        {r.Connected, "Connected"},     {r.TestReady, "TestReady"},       {r.Sent, "Sent"},
        {r.StopGranted, "StopGranted"}, {r.ClearGranted, "ClearGranted"}, {r.ReadFailed, "ReadFailed"},
        {bool(r.Test), "Loaded"},       {r.LinkDown, "LinkDown"},         {r.Cancelled, "Cancelled"}};
    for (const auto &[set, name] : flags) {
        if (set)
            parts << QLatin1String(name);
    }
    // Indexed by the value of the notice, so the names must stay in the order of the enumeration,
    // and a new notice needs a name here.
    const char *notices[] = {"", "WrongFormat", "ReceiveError", "AlreadyPerformed"};
    if (r.Notice != TestNotice::None)
        parts << QLatin1String(notices[int(r.Notice)]);
    for (const int a : attempts)
        parts << QStringLiteral("attempt%1").arg(a);
    if (shown)
        parts << QStringLiteral("shown%1").arg(shown);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each table row runs one operation against a scripted server and a fresh work folder, then
// compares the lines written, the outcome, the next unread line and the files left behind.
class TestOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void operations_data();
    void operations();
    void receivedTestReplacesNothingUntilComplete();
    void answersGoOutWithTheirCount();
    void lateReplyAnswersNothingLater_data();
    void lateReplyAnswersNothingLater();

private:
    // The setup is a list of words looked for by containment. This method handles "name-hash",
    // "running", "over" and "answers"; the words "refuse", "gone" and "cancel" concern the channel
    // and are handled by the test itself.
    LinkSnapshot snapshot(const QString &setup) const;
    // Runs the operation to its end, pauses taking no time; a bounded number of steps.
    LinkResult run(LinkOperation op, const LinkSnapshot &s, MemoryChannel &channel,
                   QList<int> *attempts = nullptr, int *shown = nullptr);

    std::unique_ptr<QTemporaryDir> m_work;
};

void TestOperations::init()
{
    // Qt Test calls this before each row. Replacing the pointer deletes the previous folder, so an
    // answers file from one row cannot make a later request look already performed.
    m_work = std::make_unique<QTemporaryDir>();
}

LinkSnapshot TestOperations::snapshot(const QString &setup) const
{
    LinkSnapshot s;
    s.ClientId = Id;
    s.StudentName = setup.contains(QLatin1String("name-hash")) ? QStringLiteral("ROSSI#MARIA\r\n")
                                                               : QString::fromUtf8("ROSSI MARIA È");
    s.ServerIP = QStringLiteral("192.168.1.10"); // never connected to: the channel is in memory
    s.ServerPort = 6573;
    // File paths are made by plain joining, so the folder has to end in a slash.
    s.WorkFolder = m_work->path() + QLatin1Char('/');
    s.TestCode = Code;
    s.AnswersFilePath = s.WorkFolder + Code + QStringLiteral(".vqry");
    // A question number above 0 stands for a Test in progress, which makes a stop ask the server
    // first, unless the Test is closed.
    s.CurrentQuestion = setup.contains(QLatin1String("running")) ? 2 : 0;
    s.TestClosed = setup.contains(QLatin1String("over"));
    s.LinkConnected = true;
    // 3 of 8 is 37.5 percent, rounded to 38; this is the 38 at the end of the READYTEST and ALIVE
    // lines.
    s.ClosedCount = 3;
    s.QuestionCount = 8;
    s.TestNotReadableText = QStringLiteral("Network error: test file not readable");
    s.TestNotReceivedText = QStringLiteral("Network error: test file not received");
    // The file serves two purposes: it is what the send operation transmits, 19 bytes long, and
    // its presence makes a request report the Test as already performed. It is closed at the end
    // of this block, so its contents are written out before an operation reads them.
    if (setup.contains(QLatin1String("answers"))) {
        QFile answers(s.AnswersFilePath);
        answers.open(QIODevice::WriteOnly);
        answers.write("answers of the Test");
    }
    return s;
}

LinkResult TestOperations::run(LinkOperation op, const LinkSnapshot &s, MemoryChannel &channel,
                               QList<int> *attempts, int *shown)
{
    // Advances the operation by hand, one step at a time, and goes straight on after a step that
    // asks for a pause.
    OperationRun operation(op, s);
    LinkEvents events;
    // The counters are optional, and a test that does not need them passes none, so both callbacks
    // check for null.
    events.attemptShown = [attempts](int a) {
        if (attempts)
            attempts->append(a);
    };
    events.connectionShown = [shown](const LinkResult &) {
        if (shown)
            ++*shown;
    };
    // An operation that never finishes ends after 100 steps with the result so far, and the test
    // fails on its comparison instead of hanging.
    for (int steps = 0; steps < 100; ++steps) {
        if (operation.step(channel, events) == StepOutcome::Finished)
            return operation.result();
    }
    return operation.result();
}

void TestOperations::operations_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArrayList>("script");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QString>("nextLine");

    const QByteArray conn = "AB12CD34#CONN";
    const QByteArray ask = "AB12CD34#ASKIFREADYTEST";
    const QByteArray askTest = "AB12CD34#ASKTEST";
    // The name goes out in UTF-8, where È is the two bytes C3 88, followed by the progress.
    const QByteArray ready = "AB12CD34#READYTEST#ROSSI MARIA \xc3\x88#38";
    const QByteArray notReceived = "AB12CD34#ERROR#Network error: test file not received";
    const QByteArray send = "AB12CD34#SENDANSW#0A1B2C3D#19";

    // A greeting of TESTDISP already says that a Test is ready. No poll is written, so Sent is not
    // set, unlike in the rows that poll.
    QTest::newRow("connect: TESTDISP at the greeting")
        << int(opConnect) << QString() << QByteArrayList{"CONN=TESTDISP\r\n"} << QByteArrayList{conn}
        << "Connected TestReady shown1" << QString();
    // The first poll meets silence, the second a NO and the third TESTDISP, which makes three
    // polling lines after the greeting.
    QTest::newRow("connect: polls until TESTDISP")
        << int(opConnect) << QString()
        << QByteArrayList{"CONN=WELCOME\r\n", "ASKIFREADYTEST=", "ASKIFREADYTEST=NO\n",
                          "ASKIFREADYTEST=TESTDISP\n"}
        << QByteArrayList{conn, ask, ask, ask} << "Connected TestReady Sent shown1" << QString();
    // At the greeting the reply is compared with its blanks, so this one counts as an ordinary
    // greeting and the client starts to poll.
    QTest::newRow("connect: a padded TESTDISP at the greeting is not one")
        << int(opConnect) << QString() << QByteArrayList{"CONN= TESTDISP\r\n", "ASKIFREADYTEST=TESTDISP\n"}
        << QByteArrayList{conn, ask} << "Connected TestReady Sent shown1" << QString();
    // A greeting with any text makes the connection, and in a poll an unknown line before TESTDISP
    // is passed over.
    QTest::newRow("connect: garbage before TESTDISP while polling")
        << int(opConnect) << QString()
        << QByteArrayList{"CONN=GARBAGE#1#zq\n", "ASKIFREADYTEST=GARBAGE\n|TESTDISP\n"}
        << QByteArrayList{conn, ask} << "Connected TestReady Sent shown1" << QString();
    // A refused attempt writes nothing, so the greeting appears once although three attempts were
    // made.
    QTest::newRow("connect: refused twice, then connected")
        << int(opConnect) << QStringLiteral("refuse2") << QByteArrayList{"CONN=TESTDISP\n"}
        << QByteArrayList{conn} << "Connected TestReady shown1" << QString();
    QTest::newRow("connect: closed at the greeting, connected again")
        << int(opConnect) << QString() << QByteArrayList{"CONN=<close>", "CONN=TESTDISP\n"}
        << QByteArrayList{conn, conn} << "Connected TestReady shown1" << QString();
    // Being connected takes an answer, not just an open channel, so the client greets again after
    // the silence.
    QTest::newRow("connect: a greeting never answered is no connection")
        << int(opConnect) << QString() << QByteArrayList{"CONN=", "CONN=TESTDISP\n"}
        << QByteArrayList{conn, conn} << "Connected TestReady shown1" << QString();
    // The poll line precedes the loss, and its Sent flag is still set after the second greeting.
    QTest::newRow("connect: the server goes while polling and comes back")
        << int(opConnect) << QString()
        << QByteArrayList{"CONN=WAIT\n", "CONN=TESTDISP\n", "ASKIFREADYTEST=<close>"}
        << QByteArrayList{conn, ask, conn} << "Connected TestReady Sent shown3" << QString();

    // NEXT follows the Test but is gone by the time READYTEST has been written, so it cannot pass
    // for the reply to a later command.
    QTest::newRow("request: TESTDISP lines before the reply; what follows the Test is stale")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=TESTDISP\r\n|TESTDISP\r\n|X#<size>#0A1B2C3D\r\n|<test>|NEXT\n"}
        << QByteArrayList{askTest, ready} << "Sent Loaded" << QString();
    QTest::newRow("request: reply split, bytes in pieces")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=X#|<size>#0A1B|2C3D\r|\n|<test1>|<test2>"}
        << QByteArrayList{askTest, ready} << "Sent Loaded" << QString();
    // The start of the Test comes in the same read as the reply line, so bytes buffered behind
    // that line have to count as part of the file.
    QTest::newRow("request: a code in lower case, filler, reply and bytes in one read")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=TESTDISP\nX#<size>#0a1b2c3d\n<test>"}
        << QByteArrayList{askTest, ready} << "Sent Loaded" << QString();
    QTest::newRow("request: a reply with two fields")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#5120\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    QTest::newRow("request: ERROR as the reply")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=ERROR\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    // The code becomes a file name in the work folder, so a code containing a path is refused
    // before anything is stored, and the bytes behind it are not taken for replies.
    QTest::newRow("request: a code that is a path")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#<size>#../../x1\r\n|<test>|NEXT\n"}
        << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    // Negative numbers, letters, exponents and a number beyond 64 bits must all fail as sizes,
    // although valid bytes follow. The client answers each with an ERROR line.
    for (const QByteArray &size : {QByteArray("-5"), QByteArray("5k"), QByteArray("1e3"),
                                   QByteArray("268435457"), QByteArray("99999999999999999999")}) {
        QTest::newRow(QByteArray("request: size " + size).constData())
            << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#" + size + "#0A1B2C3D\r\n|<test>"}
            << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    }
    // No ERROR line is expected, since the connection it would go out on has closed; the notice to
    // the student is the same.
    QTest::newRow("request: closed in the middle of the bytes")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\n|<test1>|<close>"}
        << QByteArrayList{askTest} << "LinkDown ReceiveError" << QString();
    // The second half would come 40000 ms after the request, too late to complete the file. The
    // channel is still open here, so the server is told.
    QTest::newRow("request: bytes that stop coming")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\n|<test1>|@40000:<test2>"}
        << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    // The delays count from the request, so the pieces are 25000 ms apart and the last comes after
    // 75000 ms. Steady arrival of data does not keep the request alive.
    QTest::newRow("request: bytes trickled past the request's bound")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\n|@25000:<test1>|@50000:x|@75000:<test2>"}
        << QByteArrayList{askTest, notReceived} << "Sent LinkDown ReceiveError" << QString();
    // The failed read leaves its own flag, but the channel can still be written to, so the ERROR
    // line goes out.
    QTest::newRow("request: an over-long reply line")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#" + QByteArray(20000, '1') + "\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReadFailed LinkDown ReceiveError" << QString();
    QTest::newRow("request: silence")
        << int(opRequestTest) << QString() << QByteArrayList{} << QByteArrayList{askTest, notReceived}
        << "Sent LinkDown ReceiveError" << QString();
    // The four announced bytes arrive whole but are no Test. The ERROR text differs from the one
    // for a failed transfer, and the link is not marked as down.
    QTest::newRow("request: a Test that does not load")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#4#0A1B2C3D\n|\xff\xff\xff\xff"}
        << QByteArrayList{askTest, "AB12CD34#ERROR#Network error: test file not readable"}
        << "Sent WrongFormat" << QString();
    // That NEXT is the line read afterwards shows that exactly the announced number of bytes was
    // discarded: fewer would leave Test bytes in front of it, more would cut into it. No further
    // command is written here, so NEXT is still waiting.
    QTest::newRow("request: already performed; its bytes are discarded")
        << int(opRequestTest) << QStringLiteral("answers")
        << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\r\n|<test>|NEXT\n"} << QByteArrayList{askTest}
        << "AlreadyPerformed"
        << "NEXT";
    // The flag is set before the operation starts. The request still goes out, the first read
    // fails, and neither an ERROR line nor a notice follows.
    QTest::newRow("request: cancelled") << int(opRequestTest) << QStringLiteral("cancel")
                                        << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\n|<test>"}
                                        << QByteArrayList{askTest} << "ReadFailed Cancelled" << QString();

    QTest::newRow("answers: RECANSW after TESTDISP")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=^:TESTDISP\n|^:RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected Sent attempt1" << QString();
    // The receipt comes 1600 ms after the line, and both the unknown line and the delay are
    // tolerated within the one attempt.
    QTest::newRow("answers: a late receipt, past garbage")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=^:GARBAGE#1#zq\n|@1600:RECANSW\n"}
        << QByteArrayList{conn, send} << "Connected Sent attempt1" << QString();
    // After 12000 ms the wait is over. The answers are not reported as sent, and they are not sent
    // a second time either.
    QTest::newRow("answers: a receipt too late is none")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=@12000:RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected attempt1" << QString();
    // The RECANSW arrives along with the greeting, before any answers were written, so it must be
    // dropped and not be found by the later wait.
    QTest::newRow("answers: a receipt sent before the answers is none")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n|RECANSW\n", "SENDANSW=^:ERROR\n"} << QByteArrayList{conn, send}
        << "Connected attempt1" << QString();
    // Without the "^:" the receipt is sent as soon as the SENDANSW line arrives, before the file
    // has gone out, so it cannot confirm the whole file.
    QTest::newRow("answers: a receipt for half the file is none")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected attempt1" << QString();
    // The second attempt starts from the connection again, and the greeting is written once
    // because the first attempt never got a channel.
    QTest::newRow("answers: first attempt refused")
        << int(opSendAnswers) << QStringLiteral("answers refuse1")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=^:RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected Sent attempt1 attempt2" << QString();
    // Nine refusals are more than the attempts made, so the operation gives up after its second
    // without having written a line.
    QTest::newRow("answers: unreachable")
        << int(opSendAnswers) << QStringLiteral("answers refuse9") << QByteArrayList{} << QByteArrayList{}
        << "LinkDown attempt1 attempt2" << QString();
    // The client connects first and finds nothing to send after that; no SENDANSW line is written
    // and no second attempt follows.
    QTest::newRow("answers: no answers file")
        << int(opSendAnswers) << QString() << QByteArrayList{"CONN=OK\n"} << QByteArrayList{conn}
        << "Connected attempt1" << QString();

    QTest::newRow("clear: granted") << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=CLEAR\r\n"}
                                    << QByteArrayList{"AB12CD34#CLEAR"} << "ClearGranted" << QString();
    QTest::newRow("clear: granted after TESTDISP")
        << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=TESTDISP\n|CLEAR\r\n"}
        << QByteArrayList{"AB12CD34#CLEAR"} << "ClearGranted" << QString();
    // A refusal sets no flag, so the expected outcome is the empty text.
    QTest::newRow("clear: NOCLEAR") << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=NOCLEAR\r\n"}
                                    << QByteArrayList{"AB12CD34#CLEAR"} << QString() << QString();
    QTest::newRow("clear: closed while waiting")
        << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=<close>"}
        << QByteArrayList{"AB12CD34#CLEAR"} << "ReadFailed LinkDown" << QString();

    // The leave to stop is followed by a DISCONN line, after which the client counts the link as
    // down.
    QTest::newRow("stop: granted, then DISCONN")
        << int(opStop) << QStringLiteral("running") << QByteArrayList{"STOP=STOP\n"}
        << QByteArrayList{"AB12CD34#STOP", "AB12CD34#DISCONN"} << "StopGranted LinkDown" << QString();
    QTest::newRow("stop: granted late, past TESTDISP")
        << int(opStop) << QStringLiteral("running") << QByteArrayList{"STOP=TESTDISP\n|@1600:STOP\n"}
        << QByteArrayList{"AB12CD34#STOP", "AB12CD34#DISCONN"} << "StopGranted LinkDown" << QString();
    // Without leave no DISCONN is written and the link stays up. The next row expects the same of
    // silence, which is never taken for consent.
    QTest::newRow("stop: NOSTOP") << int(opStop) << QStringLiteral("running")
                                  << QByteArrayList{"STOP=NOSTOP\n"} << QByteArrayList{"AB12CD34#STOP"}
                                  << QString() << QString();
    QTest::newRow("stop: silence") << int(opStop) << QStringLiteral("running") << QByteArrayList{}
                                   << QByteArrayList{"AB12CD34#STOP"} << QString() << QString();
    // With no Test running there is nothing to ask for, so DISCONN goes out at once. A Test that
    // is over is treated alike in the next row.
    QTest::newRow("stop: no Test running")
        << int(opStop) << QString() << QByteArrayList{} << QByteArrayList{"AB12CD34#DISCONN"}
        << "StopGranted LinkDown" << QString();
    QTest::newRow("stop: the Test is over")
        << int(opStop) << QStringLiteral("running over") << QByteArrayList{}
        << QByteArrayList{"AB12CD34#DISCONN"} << "StopGranted LinkDown" << QString();
    // A closed connection grants the stop, unlike silence on an open one, because waiting for
    // leave that cannot come would keep the student locked in.
    QTest::newRow("stop: closed while waiting: nobody is left to ask")
        << int(opStop) << QStringLiteral("running") << QByteArrayList{"STOP=<close>"}
        << QByteArrayList{"AB12CD34#STOP"} << "StopGranted ReadFailed LinkDown" << QString();
    QTest::newRow("stop: the server is gone")
        << int(opStop) << QStringLiteral("running gone") << QByteArrayList{} << QByteArrayList{}
        << "StopGranted LinkDown" << QString();

    // The name is "ROSSI#MARIA" with CR LF behind it. The hash becomes one blank and the line
    // ending two, so the progress is still the fourth field.
    QTest::newRow("restart: a name adds no field")
        << int(opRestartTest) << QStringLiteral("name-hash") << QByteArrayList{}
        << QByteArrayList{"AB12CD34#READYTEST#ROSSI MARIA  #38"} << "Sent" << QString();
    QTest::newRow("progress") << int(opProgress) << QString() << QByteArrayList{}
                              << QByteArrayList{"AB12CD34#ALIVE#38"} << "Sent" << QString();
    QTest::newRow("keep-alive") << int(opKeepAlive) << QString() << QByteArrayList{}
                                << QByteArrayList{"AB12CD34#STILLALIVE"} << "Sent" << QString();
    QTest::newRow("keep-alive: the server is gone")
        << int(opKeepAlive) << QStringLiteral("gone") << QByteArrayList{} << QByteArrayList{} << "LinkDown"
        << QString();
}

void TestOperations::operations()
{
    QFETCH(int, operation);
    QFETCH(QString, setup);
    QFETCH(QByteArrayList, script);
    QFETCH(QByteArrayList, lines);
    QFETCH(QString, outcome);
    QFETCH(QString, nextLine);

    MemoryChannel channel;
    ScriptedServer server(script);
    // The channel keeps a callable that refers to the server, so the same server object, with its
    // remaining replies, answers every line of the row.
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    const LinkSnapshot s = snapshot(setup);
    // The digit right after the word is the number of opens to refuse: "refuse2" gives 2.
    const qsizetype refuse = setup.indexOf(QLatin1String("refuse"));
    // Connecting and sending answers open the channel themselves; the other operations expect to
    // find it open. With "gone" it stays closed, as if the server had vanished.
    if (refuse >= 0)
        channel.setRefusedOpens(setup.mid(refuse + 6, 1).toInt());
    else if (operation != opConnect && operation != opSendAnswers && !setup.contains(QLatin1String("gone")))
        channel.open(s.ServerIP, s.ServerPort); // the connection opConnect left
    const std::atomic_bool cancelled{true};
    if (setup.contains(QLatin1String("cancel")))
        channel.setCancelFlag(&cancelled);

    QList<int> attempts;
    int shown = 0;
    const LinkResult r = run(LinkOperation(operation), s, channel, &attempts, &shown);
    QCOMPARE(channel.linesWritten(), lines);
    QCOMPARE(outcomeOf(r, attempts, shown), outcome);
    // Reads once more after the operation. An empty line means that nothing was left over; a row
    // that expects a leftover names it.
    QCOMPARE(ReadReplyLine(channel), nextLine);
    // A Test file exists only when it arrived whole; no partial file is ever left behind.
    const QStringList files = QDir(m_work->path()).entryList(QDir::Files);
    // A Test that arrived whole but did not load is kept on disk as well, so the file is expected
    // for that notice too. Its name is built from the code in the result.
    const bool kept = r.Test || r.Notice == TestNotice::WrongFormat;
    QCOMPARE(files.filter(QStringLiteral(".vqty")),
             kept ? QStringList{r.TestCode + QStringLiteral(".vqty")} : QStringList{});
    QVERIFY(files.filter(QStringLiteral(".part")).isEmpty());
}

// A Test that does not arrive whole leaves no file, not even the one it would have replaced.
void TestOperations::receivedTestReplacesNothingUntilComplete()
{
    // The Test comes in two pieces. The checks cover the three paths, which differ in their
    // extension alone, the loaded questions, and the file on disk, which must equal the sent
    // bytes.
    const LinkSnapshot s = snapshot(QString());
    const QString testPath = s.WorkFolder + Code + QStringLiteral(".vqty");
    MemoryChannel channel;
    ScriptedServer server({"ASKTEST=X#<size>#0A1B2C3D\n|<test1>|<test2>"});
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    channel.open(s.ServerIP, s.ServerPort);
    const LinkResult r = run(opRequestTest, s, channel);
    // The loaded Test is dereferenced below, so it has to be there first.
    QVERIFY(r.Test);
    QCOMPARE(r.TestFilePath, testPath);
    QCOMPARE(r.AnswersFilePath, s.WorkFolder + Code + QStringLiteral(".vqry"));
    QCOMPARE(r.TimesFilePath, s.WorkFolder + Code + QStringLiteral(".vqhy"));
    QCOMPARE(r.Test->Model.Counts.QuestionCount, 3);
    QFile file(testPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), builder::smallTestBytes());
}

void TestOperations::answersGoOutWithTheirCount()
{
    const LinkSnapshot s = snapshot(QStringLiteral("answers"));
    MemoryChannel channel;
    ScriptedServer server({"CONN=OK\n", "SENDANSW=^:RECANSW\n"});
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    const LinkResult r = run(opSendAnswers, s, channel);
    QVERIFY(r.Sent);
    QCOMPARE(r.Fingerprint, FingerprintOf("answers of the Test"));
    // The length is given because the text contains zero bytes, at which it would otherwise end:
    // 15 for the greeting, 31 for the announcement, 4 for the big-endian count and 19 for the
    // file, 69 in all. Hex 13 is 19. The literal is split after it because the a of "answers"
    // would be read as another hex digit.
    QCOMPARE(channel.written(), QByteArray("AB12CD34#CONN\r\nAB12CD34#SENDANSW#0A1B2C3D#19\r\n"
                                           "\x00\x00\x00\x13"
                                           "answers of the Test",
                                           15 + 31 + 4 + 19));
}

// A reply that comes after its operation gave up waiting answers nothing asked later: the server's
// late leave to close does not grant the next close, which the server refuses.
void TestOperations::lateReplyAnswersNothingLater_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<QByteArrayList>("script");
    // The server's first answer is a grant that comes 6000 ms after the question, and its second
    // is a refusal.
    QTest::newRow("STOP") << int(opStop) << QByteArrayList{"STOP=@6000:STOP\n", "STOP=NOSTOP\n"};
    QTest::newRow("CLEAR") << int(opClearFiles) << QByteArrayList{"CLEAR=@6000:CLEAR\n", "CLEAR=NOCLEAR\n"};
}

void TestOperations::lateReplyAnswersNothingLater()
{
    QFETCH(int, operation);
    QFETCH(QByteArrayList, script);
    // The stop operation asks the server only while a Test is running; without this setup it would
    // grant itself the stop.
    const LinkSnapshot s = snapshot(QStringLiteral("running"));
    MemoryChannel channel;
    ScriptedServer server(script);
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    channel.open(s.ServerIP, s.ServerPort);
    const LinkResult first = run(LinkOperation(operation), s, channel);
    // The first operation must have given up before the grant came, or the rest of the test would
    // prove nothing.
    QVERIFY(!first.StopGranted && !first.ClearGranted);
    // Moves the clock past the 6000 ms, so that the late grant is already waiting when the second
    // question is written.
    channel.advance(5000); // the student reads the refusal, then asks again
    const LinkResult second = run(LinkOperation(operation), s, channel);
    QVERIFY(!second.StopGranted && !second.ClearGranted);
    // Comparing the reply shows that the second operation read the answer to its own question.
    // Checking the flags alone would also accept one that heard nothing.
    QCOMPARE(second.Reply, operation == opStop ? QStringLiteral("NOSTOP") : QStringLiteral("NOCLEAR"));
}

QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
