// The eight operations against an in-memory server, one table row per server behaviour: the lines the
// client writes, the outcome, and that nothing of a reply is left over to be taken for the next one.
#include "SmallTest.h"

#include "MemoryChannel.h"
#include "Operations.h"
#include "Transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Id = QStringLiteral("AB12CD34");
const QString Code = QStringLiteral("0A1B2C3D");

// The server: for each command word (field 1 of the client's line) the replies to its occurrences in
// turn, the last one repeated. A reply is pieces separated by "|", each arriving in a read of its own;
// a piece "<close>" closes the connection; in a piece "<test>", "<test1>", "<test2>" stand for the
// Test's bytes or their halves and "<size>" for their count.
class ScriptedServer
{
public:
    explicit ScriptedServer(const QByteArrayList &script)
    {
        for (const QByteArray &entry : script) {
            const qsizetype eq = entry.indexOf('=');
            m_replies[entry.left(eq)].append(entry.mid(eq + 1));
        }
    }

    void operator()(MemoryChannel &channel, const QByteArray &line)
    {
        QByteArrayList &replies = m_replies[line.split('#').value(1)];
        if (replies.isEmpty())
            return;
        const QByteArray reply = replies.size() > 1 ? replies.takeFirst() : replies.first();
        for (const QByteArray &piece : reply.split('|'))
            send(channel, piece);
    }

private:
    static void send(MemoryChannel &channel, const QByteArray &piece)
    {
        static const QByteArray test = smallTestBytes();
        if (piece == "<close>")
            channel.serverClose();
        else if (!piece.isEmpty())
            channel.serverSend(QByteArray(piece)
                                   .replace("<size>", QByteArray::number(test.size()))
                                   .replace("<test1>", test.left(test.size() / 2))
                                   .replace("<test2>", test.mid(test.size() / 2))
                                   .replace("<test>", test));
    }

    QMap<QByteArray, QByteArrayList> m_replies;
};

// What an operation did, as one comparable text.
QString outcomeOf(const LinkResult &r, const QList<int> &attempts, int shown)
{
    QStringList parts;
    const std::pair<bool, const char *> flags[] = {
        {r.Connected, "Connected"},     {r.TestReady, "TestReady"},       {r.Sent, "Sent"},
        {r.StopGranted, "StopGranted"}, {r.ClearGranted, "ClearGranted"}, {r.ReadFailed, "ReadFailed"},
        {bool(r.Test), "Loaded"}};
    for (const auto &[set, name] : flags) {
        if (set)
            parts << QLatin1String(name);
    }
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

class TestOperations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void operations_data();
    void operations();
    void receivedTestReplacesNothingUntilComplete();
    void answersGoOutWithTheirCount();

private:
    LinkSnapshot snapshot(const QString &setup) const;
    // Runs the operation to its end, pauses taking no time; a bounded number of steps.
    LinkResult run(LinkOperation op, const LinkSnapshot &s, MemoryChannel &channel,
                   QList<int> *attempts = nullptr, int *shown = nullptr);

    std::unique_ptr<QTemporaryDir> m_work;
};

void TestOperations::init()
{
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
    s.WorkFolder = m_work->path() + QLatin1Char('/');
    s.TestCode = Code;
    s.AnswersFilePath = s.WorkFolder + Code + QStringLiteral(".vqry");
    s.CurrentQuestion = setup.contains(QLatin1String("running")) ? 2 : 0;
    s.TestClosed = setup.contains(QLatin1String("over"));
    s.LinkConnected = true;
    s.ClosedCount = 3;
    s.QuestionCount = 8;
    s.TestNotReadableText = QStringLiteral("Network error: test file not readable");
    s.TestNotReceivedText = QStringLiteral("Network error: test file not received");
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
    OperationRun operation(op, s);
    LinkEvents events;
    events.attemptShown = [attempts](int a) {
        if (attempts)
            attempts->append(a);
    };
    events.connectionShown = [shown](const LinkResult &) {
        if (shown)
            ++*shown;
    };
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
    const QByteArray ready = "AB12CD34#READYTEST#ROSSI MARIA \xc3\x88#38";
    const QByteArray notReceived = "AB12CD34#ERROR#Network error: test file not received";
    const QByteArray send = "AB12CD34#SENDANSW#0A1B2C3D#19";

    QTest::newRow("connect: TESTDISP at the greeting")
        << int(opConnect) << QString() << QByteArrayList{"CONN=TESTDISP\r\n"} << QByteArrayList{conn}
        << "Connected TestReady shown1" << QString();
    QTest::newRow("connect: polls until TESTDISP")
        << int(opConnect) << QString()
        << QByteArrayList{"CONN=WELCOME\r\n", "ASKIFREADYTEST=", "ASKIFREADYTEST=NO\n",
                          "ASKIFREADYTEST=TESTDISP\n"}
        << QByteArrayList{conn, ask, ask, ask} << "Connected TestReady Sent shown1" << QString();
    QTest::newRow("connect: a padded TESTDISP at the greeting is not one")
        << int(opConnect) << QString() << QByteArrayList{"CONN= TESTDISP\r\n", "ASKIFREADYTEST=TESTDISP\n"}
        << QByteArrayList{conn, ask} << "Connected TestReady Sent shown1" << QString();
    QTest::newRow("connect: refused twice, then connected")
        << int(opConnect) << QStringLiteral("refuse2") << QByteArrayList{"CONN=TESTDISP\n"}
        << QByteArrayList{conn} << "Connected TestReady shown1" << QString();
    QTest::newRow("connect: closed at the greeting, connected again")
        << int(opConnect) << QString() << QByteArrayList{"CONN=<close>", "CONN=TESTDISP\n"}
        << QByteArrayList{conn, conn} << "Connected TestReady shown1" << QString();

    QTest::newRow("request: TESTDISP lines before the reply")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=TESTDISP\r\n|TESTDISP\r\n|X#<size>#0A1B2C3D\r\n|<test>|NEXT\n"}
        << QByteArrayList{askTest, ready} << "Sent Loaded"
        << "NEXT";
    QTest::newRow("request: reply split, bytes in pieces")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=X#|<size>#0A1B|2C3D\r|\n|<test1>|<test2>"}
        << QByteArrayList{askTest, ready} << "Sent Loaded" << QString();
    QTest::newRow("request: filler, reply and bytes in one read")
        << int(opRequestTest) << QString()
        << QByteArrayList{"ASKTEST=TESTDISP\nX#<size>#0a1b2c3d\n<test>NEXT\n"}
        << QByteArrayList{askTest, ready} << "Sent Loaded"
        << "NEXT";
    QTest::newRow("request: a reply with two fields")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#5120\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError" << QString();
    QTest::newRow("request: ERROR as the reply")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=ERROR\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError" << QString();
    QTest::newRow("request: a code that is a path; its bytes are discarded")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#<size>#../../x1\r\n|<test>|NEXT\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError"
        << "NEXT";
    QTest::newRow("request: negative size")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#-5#0A1B2C3D\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError" << QString();
    QTest::newRow("request: size not a number")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#5k#0A1B2C3D\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError" << QString();
    QTest::newRow("request: size over the bound")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#268435457#0A1B2C3D\r\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReceiveError" << QString();
    QTest::newRow("request: closed in the middle of the bytes")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\n|<test1>|<close>"}
        << QByteArrayList{askTest} << "ReceiveError" << QString();
    QTest::newRow("request: an over-long reply line")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#" + QByteArray(20000, '1') + "\n"}
        << QByteArrayList{askTest, notReceived} << "Sent ReadFailed ReceiveError" << QString();
    QTest::newRow("request: silence")
        << int(opRequestTest) << QString() << QByteArrayList{} << QByteArrayList{askTest, notReceived}
        << "Sent ReceiveError" << QString();
    QTest::newRow("request: a Test that does not load")
        << int(opRequestTest) << QString() << QByteArrayList{"ASKTEST=X#4#0A1B2C3D\n|\xff\xff\xff\xff"}
        << QByteArrayList{askTest, "AB12CD34#ERROR#Network error: test file not readable"}
        << "Sent WrongFormat" << QString();
    QTest::newRow("request: already performed; its bytes are discarded")
        << int(opRequestTest) << QStringLiteral("answers")
        << QByteArrayList{"ASKTEST=X#<size>#0A1B2C3D\r\n|<test>|NEXT\n"} << QByteArrayList{askTest}
        << "AlreadyPerformed"
        << "NEXT";

    QTest::newRow("answers: RECANSW after TESTDISP")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=TESTDISP\n|RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected Sent attempt1" << QString();
    QTest::newRow("answers: no receipt within two reads")
        << int(opSendAnswers) << QStringLiteral("answers")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=TESTDISP\n|TESTDISP\n|RECANSW\n"}
        << QByteArrayList{conn, send} << "Connected attempt1"
        << "RECANSW";
    QTest::newRow("answers: first attempt refused")
        << int(opSendAnswers) << QStringLiteral("answers refuse1")
        << QByteArrayList{"CONN=OK\n", "SENDANSW=RECANSW\n"} << QByteArrayList{conn, send}
        << "Connected Sent attempt1 attempt2" << QString();
    QTest::newRow("answers: unreachable")
        << int(opSendAnswers) << QStringLiteral("answers refuse9") << QByteArrayList{} << QByteArrayList{}
        << "attempt1 attempt2" << QString();
    QTest::newRow("answers: no answers file")
        << int(opSendAnswers) << QString() << QByteArrayList{"CONN=OK\n"} << QByteArrayList{conn}
        << "Connected attempt1" << QString();

    QTest::newRow("clear: granted") << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=CLEAR\r\n"}
                                    << QByteArrayList{"AB12CD34#CLEAR"} << "ClearGranted" << QString();
    QTest::newRow("clear: NOCLEAR") << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=NOCLEAR\r\n"}
                                    << QByteArrayList{"AB12CD34#CLEAR"} << QString() << QString();
    QTest::newRow("clear: closed while waiting")
        << int(opClearFiles) << QString() << QByteArrayList{"CLEAR=<close>"}
        << QByteArrayList{"AB12CD34#CLEAR"} << "ReadFailed" << QString();

    QTest::newRow("stop: granted, then DISCONN")
        << int(opStop) << QStringLiteral("running") << QByteArrayList{"STOP=STOP\n"}
        << QByteArrayList{"AB12CD34#STOP", "AB12CD34#DISCONN"} << "StopGranted" << QString();
    QTest::newRow("stop: NOSTOP") << int(opStop) << QStringLiteral("running")
                                  << QByteArrayList{"STOP=NOSTOP\n"} << QByteArrayList{"AB12CD34#STOP"}
                                  << QString() << QString();
    QTest::newRow("stop: silence") << int(opStop) << QStringLiteral("running") << QByteArrayList{}
                                   << QByteArrayList{"AB12CD34#STOP"} << QString() << QString();
    QTest::newRow("stop: no Test running")
        << int(opStop) << QString() << QByteArrayList{} << QByteArrayList{"AB12CD34#DISCONN"} << "StopGranted"
        << QString();
    QTest::newRow("stop: the Test is over")
        << int(opStop) << QStringLiteral("running over") << QByteArrayList{}
        << QByteArrayList{"AB12CD34#DISCONN"} << "StopGranted" << QString();
    QTest::newRow("stop: closed while waiting")
        << int(opStop) << QStringLiteral("running") << QByteArrayList{"STOP=<close>"}
        << QByteArrayList{"AB12CD34#STOP"} << "ReadFailed" << QString();

    QTest::newRow("restart: a name adds no field")
        << int(opRestartTest) << QStringLiteral("name-hash") << QByteArrayList{}
        << QByteArrayList{"AB12CD34#READYTEST#ROSSI MARIA  #38"} << QString() << QString();
    QTest::newRow("progress") << int(opProgress) << QString() << QByteArrayList{}
                              << QByteArrayList{"AB12CD34#ALIVE#38"} << QString() << QString();
    QTest::newRow("keep-alive") << int(opKeepAlive) << QString() << QByteArrayList{}
                                << QByteArrayList{"AB12CD34#STILLALIVE"} << QString() << QString();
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
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    const LinkSnapshot s = snapshot(setup);
    const qsizetype refuse = setup.indexOf(QLatin1String("refuse"));
    if (refuse >= 0)
        channel.setRefusedOpens(setup.mid(refuse + 6, 1).toInt());
    else if (operation != opConnect && operation != opSendAnswers)
        channel.open(s.ServerIP, s.ServerPort); // the connection opConnect left

    QList<int> attempts;
    int shown = 0;
    const LinkResult r = run(LinkOperation(operation), s, channel, &attempts, &shown);
    QCOMPARE(channel.linesWritten(), lines);
    QCOMPARE(outcomeOf(r, attempts, shown), outcome);
    QCOMPARE(ReadReplyLine(channel), nextLine);
    // A Test file exists only when it arrived whole; no partial file is ever left behind.
    const QStringList files = QDir(m_work->path()).entryList(QDir::Files);
    const bool kept = r.Test || r.Notice == TestNotice::WrongFormat;
    QCOMPARE(files.filter(QStringLiteral(".vqty")),
             kept ? QStringList{r.TestCode + QStringLiteral(".vqty")} : QStringList{});
    QVERIFY(files.filter(QStringLiteral(".part")).isEmpty());
}

// A Test that does not arrive whole leaves no file, not even the one it would have replaced.
void TestOperations::receivedTestReplacesNothingUntilComplete()
{
    const LinkSnapshot s = snapshot(QString());
    const QString testPath = s.WorkFolder + Code + QStringLiteral(".vqty");
    MemoryChannel channel;
    ScriptedServer server({"ASKTEST=X#<size>#0A1B2C3D\n|<test1>|<test2>"});
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    channel.open(s.ServerIP, s.ServerPort);
    const LinkResult r = run(opRequestTest, s, channel);
    QVERIFY(r.Test);
    QCOMPARE(r.TestFilePath, testPath);
    QCOMPARE(r.AnswersFilePath, s.WorkFolder + Code + QStringLiteral(".vqry"));
    QCOMPARE(r.TimesFilePath, s.WorkFolder + Code + QStringLiteral(".vqhy"));
    QCOMPARE(r.Test->Model.Counts.QuestionCount, 3);
    QFile file(testPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), smallTestBytes());
}

void TestOperations::answersGoOutWithTheirCount()
{
    const LinkSnapshot s = snapshot(QStringLiteral("answers"));
    MemoryChannel channel;
    ScriptedServer server({"CONN=OK\n", "SENDANSW=RECANSW\n"});
    channel.setServer([&server](MemoryChannel &c, const QByteArray &line) { server(c, line); });
    QVERIFY(run(opSendAnswers, s, channel).Sent);
    QCOMPARE(channel.written(), QByteArray("AB12CD34#CONN\r\nAB12CD34#SENDANSW#0A1B2C3D#19\r\n"
                                           "\x00\x00\x00\x13"
                                           "answers of the Test",
                                           15 + 31 + 4 + 19));
}

QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
