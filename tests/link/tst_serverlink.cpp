// The link on its own thread against a server on 127.0.0.1: a whole run, operations asked while another
// waits, and a link destroyed whatever the server is doing.
#include "support/LoopbackServer.h"
#include "support/TestBuilder.h"

#include "link/ServerLink.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Answers by command word; CONN with the given greeting reply.
LoopbackServer::Reply teacher(const QByteArray &greetingReply)
{
    // The command word is the second field, so AB12CD34#ASKTEST gives ASKTEST. A line with no
    // second field gives an empty word, and words without a branch, such as READYTEST, ALIVE or
    // DISCONN, are left unanswered.
    return [greetingReply](QTcpSocket &s, const QByteArray &line) {
        const QByteArray word = line.split('#').value(1);
        if (word == "CONN")
            s.write(greetingReply);
        else if (word == "ASKTEST")
            s.write("X#" + QByteArray::number(builder::smallTestBytes().size()) + "#0A1B2C3D\r\n" +
                    builder::smallTestBytes());
        else if (word == "STOP")
            s.write("STOP\r\n");
        else if (word == "SENDANSW") // the receipt comes late, after a filler line
            QTimer::singleShot(300, &s, [&s] { s.write("TESTDISP\r\nRECANSW\r\n"); });
    };
}

// Reads the first argument of the i-th emission. The index has to exist already, so the tests wait
// for the spy's size before they call this.
LinkResult resultOf(const QSignalSpy &spy, qsizetype i)
{
    return spy.at(i).at(0).value<LinkResult>();
}

} // namespace

// Each test plays the application: it asks the link for operations with a snapshot of the state,
// then checks the results signalled back against the lines the loopback server received.
class TestServerLink : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void wholeRun();
    void asksWhileSendingNeverMix();
    void destroyingNeverWaits_data();
    void destroyingNeverWaits();

private:
    LinkSnapshot snapshot(quint16 port) const;
    std::unique_ptr<QTemporaryDir> m_work;
};

// Runs before each test and each data row. Replacing the pointer deletes the previous folder with
// its contents, so no answers file is carried over from one run to the next.
void TestServerLink::init()
{
    m_work = std::make_unique<QTemporaryDir>();
}

// The values here come back in the expected lines: ClientId starts each of them and TestCode is
// the code in the SENDANSW header. WorkFolder must end with a slash because the file name is
// appended to it directly.
LinkSnapshot TestServerLink::snapshot(quint16 port) const
{
    LinkSnapshot s;
    s.ClientId = QStringLiteral("AB12CD34");
    s.StudentName = QStringLiteral("ROSSI MARIA");
    s.ServerIP = QStringLiteral("127.0.0.1");
    s.ServerPort = port;
    s.WorkFolder = m_work->path() + QLatin1Char('/');
    s.TestCode = QStringLiteral("0A1B2C3D");
    s.AnswersFilePath = s.WorkFolder + QStringLiteral("0A1B2C3D.vqry");
    s.LinkConnected = true;
    s.QuestionCount = 3;
    return s;
}

void TestServerLink::wholeRun()
{
    LoopbackServer server(teacher("TESTDISP\r\n"));
    ServerLink link(TcpChannels());
    QSignalSpy finished(&link, &ServerLink::operationFinished);
    QSignalSpy shown(&link, &ServerLink::connectionShown);
    LinkSnapshot s = snapshot(server.port());

    link.ask(opConnect, s);
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(shown.size(), 1);
    QVERIFY(resultOf(finished, 0).TestReady);

    link.ask(opRequestTest, s);
    QTRY_COMPARE(finished.size(), 2);
    const LinkResult received = resultOf(finished, 1);
    QVERIFY(received.Test);
    QCOMPARE(received.Test->Model.Counts.QuestionCount, 3);

    s.CurrentQuestion = 2;
    s.ClosedCount = 1;
    // These three are asked without waiting in between, so they queue up behind one another.
    // Results 2, 3 and 4 must then come in the order of asking.
    link.ask(opProgress, s);
    link.ask(opKeepAlive, s);
    link.ask(opStop, s);
    QTRY_COMPARE(finished.size(), 5);
    QCOMPARE(resultOf(finished, 2).Operation, opProgress);
    QCOMPARE(resultOf(finished, 3).Operation, opKeepAlive);
    const LinkResult stop = resultOf(finished, 4);
    QVERIFY(stop.StopGranted);
    QCOMPARE(LinkOutcomeName(stop.Outcome), LinkOutcomeName(LinkOutcome::Ok));
    // The lines are retried because the last ones may reach the server after the result has been
    // signalled. The 33 is the whole percentage for one closed question of three: 100 / 3 = 33.
    QTRY_COMPARE(
        server.lines(),
        (QByteArrayList{"AB12CD34#CONN", "AB12CD34#ASKTEST", "AB12CD34#READYTEST#ROSSI MARIA#0",
                        "AB12CD34#ALIVE#33", "AB12CD34#STILLALIVE", "AB12CD34#STOP", "AB12CD34#DISCONN"}));
}

// Keep-alives and progress asked while the answers are being sent go out between its steps: every line
// arrives whole, the answers file arrives intact, and the answers are accepted.
void TestServerLink::asksWhileSendingNeverMix()
{
    LoopbackServer server(teacher("WELCOME\r\n"));
    LinkSnapshot s = snapshot(server.port());
    QByteArray answers;
    // The answers are made of text that looks like commands. If the file were cut or counted
    // wrongly, lines such as 0AB12CD34#STILLALIVE would show up among the server's lines and fail
    // the last check.
    for (int i = 0; answers.size() < 300 * 1024; ++i)
        answers += "AB12CD34#STILLALIVE\r\n" + QByteArray::number(i);
    QFile file(s.AnswersFilePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(answers);
    // Closing writes out what is still buffered, so the link finds the complete file when it is
    // asked to send it.
    file.close();

    ServerLink link(TcpChannels());
    QSignalSpy finished(&link, &ServerLink::operationFinished);
    QSignalSpy attempts(&link, &ServerLink::attemptShown);
    link.ask(opSendAnswers, s);
    QTRY_COMPARE(server.connections(), 1);
    // Asked while the sending pauses after connecting, and while it waits for the receipt.
    for (int i = 0; i < 4; ++i) {
        link.ask(opKeepAlive, s);
        link.ask(opProgress, s);
    }
    const QByteArray header = "AB12CD34#SENDANSW#0A1B2C3D#" + QByteArray::number(answers.size());
    QTRY_VERIFY(server.lines().contains(header));
    for (int i = 0; i < 4; ++i)
        link.ask(opKeepAlive, s);
    // One sending, four pairs of keep-alive and progress, and four more keep-alives: 1 + 8 + 4 =
    // 13. The sending can finish anywhere among them, so it is looked up by operation and not by
    // position.
    QTRY_COMPARE(finished.size(), 13);
    const auto sent = std::find_if(finished.cbegin(), finished.cend(), [](const QList<QVariant> &args) {
        return args.at(0).value<LinkResult>().Operation == opSendAnswers;
    });
    QVERIFY(sent != finished.cend());
    QVERIFY(sent->at(0).value<LinkResult>().Sent);
    // A single attempt shows that the extra operations did not make the sending start again.
    QCOMPARE(attempts.size(), 1);
    QCOMPARE(server.files(), QByteArrayList{answers});
    // The last four keep-alives follow the receipt on the same connection.
    QTRY_COMPARE(server.lines().mid(server.lines().indexOf(header) + 1).count("AB12CD34#STILLALIVE") >= 4,
                 true);
    const QByteArrayList whole{"AB12CD34#CONN", header, "AB12CD34#STILLALIVE", "AB12CD34#ALIVE#0"};
    for (const QByteArray &line : server.lines())
        QVERIFY2(whole.contains(line), line.constData());
}

// Each row stops the server at a different stage. An empty awaitLine means that the test waits for
// a second connection instead of a line, and an empty greetingReply sends nothing at all.
void TestServerLink::destroyingNeverWaits_data()
{
    QTest::addColumn<QByteArray>("greetingReply");
    QTest::addColumn<bool>("requestTest");
    QTest::addColumn<QByteArray>("awaitLine");
    QTest::newRow("connections closed at the greeting, retried")
        << QByteArray("<close>") << false << QByteArray();
    QTest::newRow("greeting never answered") << QByteArray() << false << QByteArray("AB12CD34#CONN");
    QTest::newRow("polls never answered")
        << QByteArray("WELCOME\r\n") << false << QByteArray("AB12CD34#ASKIFREADYTEST");
    QTest::newRow("Test bytes stop coming")
        << QByteArray("TESTDISP\r\n") << true << QByteArray("AB12CD34#ASKTEST");
}

void TestServerLink::destroyingNeverWaits()
{
    QFETCH(QByteArray, greetingReply);
    QFETCH(bool, requestTest);
    QFETCH(QByteArray, awaitLine);
    // The reply to ASKTEST announces 100000 bytes but only 16 follow, which leaves the link
    // waiting for the rest. ASKIFREADYTEST has no branch, so polls get no answer.
    LoopbackServer server([greetingReply](QTcpSocket &s, const QByteArray &line) {
        if (line.endsWith("#CONN") && greetingReply == "<close>")
            s.disconnectFromHost();
        else if (line.endsWith("#CONN"))
            s.write(greetingReply);
        else if (line.endsWith("#ASKTEST"))
            s.write("X#100000#0A1B2C3D\r\nonly a few bytes");
    });
    const LinkSnapshot s = snapshot(server.port());
    auto link = std::make_unique<ServerLink>(TcpChannels());
    QSignalSpy finished(link.get(), &ServerLink::operationFinished);
    link->ask(opConnect, s);
    // The Test is asked for only after the connection has finished, so the wait that gets
    // interrupted is the one for the Test's bytes.
    if (requestTest) {
        QTRY_COMPARE(finished.size(), 1);
        link->ask(opRequestTest, s);
    }
    if (awaitLine.isEmpty())
        QTRY_VERIFY(server.connections() >= 2);
    else
        QTRY_VERIFY(server.lines().contains(awaitLine));
    // The clock starts once the link is known to be at the stage of the row, so only the
    // destructor is timed. Its limit of 500 ms has to hold while the server still owes an answer.
    QElapsedTimer clock;
    clock.start();
    link.reset();
    QVERIFY2(clock.elapsed() < 500, QByteArray::number(clock.elapsed()).constData());
}

QTEST_GUILESS_MAIN(TestServerLink)
#include "tst_serverlink.moc"
