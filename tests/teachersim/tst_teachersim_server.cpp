// The built teacher-sim as clients meet it: one process on a free loopback port, real sockets, real timers.
#include "remote/RemoteLookup.h"
#include "support/FileBytes.h"
#include "support/SimHarness.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {

// Starts a separate teacher-sim process for nearly every case and checks it from outside: what the
// sockets receive, what the process prints, which files it stores and how it exits. A case usually
// goes through startAndConnect(), sends protocol lines with a SimClient, then compares the
// replies. Data functions supply the rows that the slot of the same name fetches column by column.
// The answers folder is the state that the helpers share: init() renews it before each run, so a
// file found there came from the current run. Where a case measures time, its clock starts before
// the request, so that a delay can only be measured too long and not too short.
const QString TestPath = QStringLiteral(EXAMPLES_DIR "/prova_en.vqty");
const QByteArray Code = "0A1B2C3D";

// A distinct valid client id for each number.
QByteArray clientId(int number)
{
    // Base 36 uses digits and letters, upper-cased to the form an id needs, then padded on the
    // left to eight characters. 299 is 8 * 36 + 11, so it becomes "8B" and then "0000008B". The
    // padding keeps the numbers distinct.
    return QByteArray::number(number, 36).toUpper().rightJustified(8, '0');
}

} // namespace

// Qt Test runs the private slots of one object, so a member keeps its value from slot to slot
// unless init() replaces it.
class TestTeacherSimServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_answers;

    // The extra options come last on purpose: a case can repeat an option given here, as the
    // lower-case code row does with --code, and the later value is the one the server is expected
    // to use.
    QStringList arguments(const QStringList &extra = {}) const
    {
        return QStringList{QStringLiteral("--test"),    TestPath,
                           QStringLiteral("--code"),    QString::fromLatin1(Code),
                           QStringLiteral("--answers"), m_answers->path()} +
               extra;
    }

    // Starts the server with the extra options and connects the client to it.
    bool startAndConnect(SimProcess &sim, SimClient &client, const QStringList &extra = {}) const
    {
        // The port is asked for only once the start has succeeded. A true result says that the
        // process runs, not that the connection is up; cases that measure time or stop the server
        // wait for isConnected() themselves.
        if (!sim.start(arguments(extra)))
            return false;
        client.connectTo(sim.port());
        return true;
    }

    // Lists plain files directly in the answers folder, so an answer written anywhere else would
    // not appear here.
    QStringList storedFiles() const { return QDir(m_answers->path()).entryList(QDir::Files); }

private Q_SLOTS:
    // An empty or missing example would make the byte comparisons meaningless, since zero bytes
    // match at once. A failure here keeps the other slots from running.
    void initTestCase() { QVERIFY2(!fileBytes(TestPath).isEmpty(), qPrintable(TestPath)); }

    void init()
    {
        // Runs before every slot and every data row. Assigning the new folder destroys the old one
        // together with its files, so that checks for an empty folder or an exact number of files
        // hold.
        m_answers = std::make_unique<QTemporaryDir>();
        QVERIFY(m_answers->isValid());
    }

    void greetingTellsWhetherTheTestIsReady_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QByteArray>("reply");
        // With a delay of 0 the Test is ready for the first greeting. The hour in the next row is
        // far longer than the case can last, so WAIT does not depend on how fast the machine is.
        QTest::newRow("at once") << QStringLiteral("0") << QByteArray("TESTDISP");
        QTest::newRow("in an hour") << QStringLiteral("3600") << QByteArray("WAIT");
    }

    void greetingTellsWhetherTheTestIsReady()
    {
        QFETCH(QString, after);
        QFETCH(QByteArray, reply);
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client, {QStringLiteral("--testdisp-after"), after}));
        client.send("AB12CD34#CONN");
        QCOMPARE(client.readLine(), reply);
        // The log line is checked in two parts because the client's port, which stands between
        // them, differs from run to run.
        QVERIFY(sim.printed("RECV 127.0.0.1:"));
        QVERIFY(sim.printed(" AB12CD34#CONN\n"));
    }

    void pollsGetTheTestOnceItsTimeHasCome()
    {
        SimProcess sim;
        QElapsedTimer clock;
        // Started before the process, so that elapsed() covers the whole 1.5 seconds from
        // whichever moment of its start the server counts. A clock started after sim.start() could
        // read less than 1500 on a correct server.
        clock.start();
        QVERIFY(sim.start(arguments({QStringLiteral("--testdisp-after"), QStringLiteral("1.5")})));
        SimClient client;
        client.connectTo(sim.port());
        client.send("AB12CD34#CONN");
        QCOMPARE(client.readLine(), QByteArray("WAIT"));
        // Polled as the client does, a question and a 500 ms read at a time; unanswered until the Test is.
        QByteArray reply;
        int polls = 0;
        // Bounded at twenty reads of up to 500 ms, about ten seconds, so a server that stays
        // silent fails the case instead of hanging it.
        for (; polls < 20 && reply.isEmpty(); ++polls) {
            client.send("AB12CD34#ASKIFREADYTEST");
            reply = client.readLine(500);
        }
        QCOMPARE(reply, QByteArray("TESTDISP"));
        // The counter also goes up after the answered poll, so an answer to the first one would
        // leave it at 1. More than 1 means that at least one poll went unanswered before the Test
        // was ready.
        QVERIFY(polls > 1);
        QVERIFY(clock.elapsed() >= 1500);
    }

    void handsOutTheTestByteForByte_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("upper case") << Code;
        // The code must come back in the letter case given on the command line. A server that
        // normalised it to upper case would fail this row.
        QTest::newRow("lower case, sent as given") << QByteArray("0a1b2c3d");
    }

    void handsOutTheTestByteForByte()
    {
        QFETCH(QByteArray, code);
        SimProcess sim;
        const QByteArray test = fileBytes(TestPath);
        SimClient client;
        // Here --code appears twice, once from arguments() and once from the row, and the header
        // below must carry the row's value.
        QVERIFY(startAndConnect(sim, client, {QStringLiteral("--code"), QString::fromLatin1(code)}));
        client.send("AB12CD34#ASKTEST");
        // The size in the header tells the client how many raw bytes follow the line. After them
        // nothing marks the end, so this number has to be exact.
        QCOMPARE(client.readLine(), "X#" + QByteArray::number(test.size()) + '#' + code);
        QVERIFY(QTest::qWaitFor([&] { return client.hasBytes(test.size()); }, WaitMs));
        // One byte more than the Test is asked for, so that a stray byte after it would make the
        // comparison fail. The same + 1 serves this purpose in the other cases.
        QCOMPARE(client.takeBytes(test.size() + 1), test);
    }

    void storesAnswersByteForByte()
    {
        SimProcess sim;
        const QByteArray answers = fileBytes(TestPath).left(3000) + "\r\n#\0end";
        SimClient client;
        QVERIFY(startAndConnect(sim, client));
        // Sends the header line, the count and the bytes as one message for the given id and code.
        client.sendAnswers("AB12CD34", Code, answers);
        QCOMPARE(client.readLine(), QByteArray("RECANSW"));
        // Read right after the receipt, with no further wait: RECANSW promises that the file is
        // already complete on disk. Its name is the id, a dash and the code.
        QCOMPARE(fileBytes(m_answers->filePath(QStringLiteral("AB12CD34-0A1B2C3D.vqry"))), answers);
        // Only the header line is logged for answers; the bytes themselves are not part of this
        // line.
        QVERIFY(sim.printed(" AB12CD34#SENDANSW#0A1B2C3D#" + QByteArray::number(answers.size()) + '\n'));
    }

    void refusesAnswersUnderBadNames_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QByteArray>("code");
        // Both bad names are eight characters long, the length a valid one has, so they must be
        // refused for their characters and not for their length.
        QTest::newRow("bad id") << QByteArray("../AB12C") << Code;
        QTest::newRow("bad code") << QByteArray("AB12CD34") << QByteArray("..%2F..X");
    }

    void refusesAnswersUnderBadNames()
    {
        QFETCH(QByteArray, id);
        QFETCH(QByteArray, code);
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client));
        client.sendAnswers(id, code, "answers");
        // The refusal is answered on the same connection, and the empty folder below shows that
        // nothing was written before the name was checked.
        QCOMPARE(client.readLine(), QByteArray("ERROR"));
        QVERIFY(sim.printed("REFUSED "));
        QVERIFY(storedFiles().isEmpty());
        // The connection has to stay in step after a refusal. Had the server left the seven bytes
        // of "answers" unread, they would now stand in front of this line and STOP would not be
        // recognised.
        client.send("AB12CD34#STOP");
        QCOMPARE(client.readLine(), QByteArray("STOP"));
    }

    // Each fault option reaches the wire: what the client receives, whether the connection is closed, and a
    // FAULT line printed; no row stores anything.
    void faultOptionsActOnTheWire_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QByteArray>("answers"); // sent after the lines, when not empty
        QTest::addColumn<QByteArray>("received");
        QTest::addColumn<bool>("closed");
        // The expected bytes are built from the example file itself, so the rows hold for whatever
        // size it has.
        const QByteArray test = fileBytes(TestPath);
        const QByteArray size = QByteArray::number(test.size());
        // Both requests would normally be answered. Nothing may arrive, yet the connection must
        // stay open, which is how a silent server differs from a closed one.
        QTest::newRow("silent") << QStringList{QStringLiteral("--silent-after-greeting")}
                                << QByteArray("AB12CD34#CONN\r\nAB12CD34#ASKTEST\r\n") << QByteArray()
                                << QByteArray() << false;
        QTest::newRow("refused") << QStringList{QStringLiteral("--refuse-connections")}
                                 << QByteArray("AB12CD34#CONN\r\n") << QByteArray() << QByteArray() << true;
        // The reply line is complete and announces the full size, but only 100 bytes of the Test
        // follow. The STOP sent behind the request must not be answered after the cut.
        QTest::newRow("closed in the Test")
            << QStringList{QStringLiteral("--close-in-test"), QStringLiteral("100")}
            << QByteArray("AB12CD34#ASKTEST\r\nAB12CD34#STOP\r\n") << QByteArray()
            << "X#" + size + '#' + Code + "\r\n" + test.left(100) << true;
        // The connection goes after three of the seven answer bytes, so there is neither a receipt
        // nor a stored file.
        QTest::newRow("closed in the answers")
            << QStringList{QStringLiteral("--close-in-answers"), QStringLiteral("3")} << QByteArray()
            << QByteArray("answers") << QByteArray() << true;
        // The garbage text is written out in full because it must be the same on every run for the
        // same number.
        QTest::newRow("garbage") << QStringList{QStringLiteral("--garbage-lines"), QStringLiteral("1")}
                                 << QByteArray("AB12CD34#STOP\r\n") << QByteArray()
                                 << QByteArray("GARBAGE#1#ovpuyajiyskx\r\nSTOP\r\n") << false;
        // "OVERLONG#" has 9 characters, which with 19991 letters makes a line of 20000 bytes. The
        // real reply follows it, so a client that skips the line can go on.
        QTest::newRow("overlong line")
            << QStringList{QStringLiteral("--overlong-line")} << QByteArray("AB12CD34#STOP\r\n")
            << QByteArray() << "OVERLONG#" + QByteArray(19991, 'x') + "\r\nSTOP\r\n"
            << false;
        // RECANSW arrives although the answers are then refused with ERROR, and no file is kept. A
        // client that trusts the first line alone would believe in a delivery that did not happen.
        QTest::newRow("early RECANSW")
            << QStringList{QStringLiteral("--early-recansw")} << QByteArray("AB12CD34#CONN\r\n")
            << QByteArray("answers") << QByteArray("TESTDISP\r\nRECANSW\r\nERROR\r\n") << false;
        // Only the size field is replaced. The code and all the bytes of the Test are sent as
        // usual.
        QTest::newRow("bad Test size")
            << QStringList{QStringLiteral("--bad-test-size"), QStringLiteral("1e3")}
            << QByteArray("AB12CD34#ASKTEST\r\n") << QByteArray() << "X#1e3#" + Code + "\r\n" + test << false;
    }

    void faultOptionsActOnTheWire()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, lines);
        QFETCH(QByteArray, answers);
        QFETCH(QByteArray, received);
        QFETCH(bool, closed);
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client, options));
        // Sent exactly as given, so the rows write their own line ends and may hold several
        // requests in one piece.
        client.sendRaw(lines);
        if (!answers.isEmpty())
            client.sendAnswers("AB12CD34", Code, answers);
        // Checked before the wait below, since the silent row expects zero bytes and an open
        // connection, and a server that had not yet read the request would look the same. The
        // FAULT line shows that it was reached.
        QVERIFY(sim.printed("FAULT 127.0.0.1:"));
        // Both conditions must hold together: a closed connection may still owe bytes, and the
        // right number of bytes may arrive before the close.
        QVERIFY(QTest::qWaitFor(
            [&] { return client.hasBytes(received.size()) && client.isClosed() == closed; }, WaitMs));
        QCOMPARE(client.takeBytes(received.size() + 1), received);
        QVERIFY(storedFiles().isEmpty());
    }

    // A held-back reply keeps its place: the one asked after it waits too, while other clients are served.
    void heldBackReplyKeepsItsPlace()
    {
        constexpr qint64 LateMs = 1000;
        SimProcess sim;
        SimClient late;
        QVERIFY(startAndConnect(sim, late, {QStringLiteral("--late-stop"), QString::number(LateMs)}));
        // The connection is awaited before the clock starts, so that the time it takes to connect
        // is not counted as part of the delay.
        QVERIFY(QTest::qWaitFor([&] { return late.isConnected(); }, WaitMs));
        QElapsedTimer clock;
        clock.start();
        late.send("AB12CD34#STOP");
        // CLEAR has no delay of its own. It must still wait behind STOP, because the client
        // matches replies to requests by their order.
        late.send("AB12CD34#CLEAR");
        SimClient other;
        other.connectTo(sim.port());
        other.send("CD34AB12#CONN");
        // The second client gets its answer while the first one's STOP is still held, which shows
        // that the delay belongs to one connection and does not block the process.
        QCOMPARE(other.readLine(), QByteArray("TESTDISP"));
        QVERIFY(!late.hasLine());
        QCOMPARE(late.readLine(), QByteArray("STOP"));
        const qint64 stopMs = clock.elapsed();
        // With a delay of 1000 ms the reply must take at least 1000 and less than 2500 ms. The
        // margin allows for a slow machine.
        QVERIFY2(stopMs >= LateMs && stopMs < LateMs + 1500, qPrintable(QString::number(stopMs)));
        QCOMPARE(late.readLine(), QByteArray("CLEAR"));
    }

    // One byte per interval, never faster, then the connection closes where the Test was cut.
    void trickledTestArrivesByteByByte()
    {
        constexpr int IntervalMs = 25;
        // 40 bytes at 25 ms each make the case last about one second, whatever the size of the
        // example.
        constexpr int Bytes = 40;
        SimProcess sim;
        SimClient client;
        // Two faults work together here: one sets the pace of the bytes and the other says after
        // how many of them to close.
        QVERIFY(startAndConnect(sim, client,
                                {QStringLiteral("--trickle-test"), QString::number(IntervalMs),
                                 QStringLiteral("--close-in-test"), QString::number(Bytes)}));
        QVERIFY(QTest::qWaitFor([&] { return client.isConnected(); }, WaitMs));
        QElapsedTimer clock;
        clock.start();
        client.send("AB12CD34#ASKTEST");
        QVERIFY(client.readLine().startsWith("X#"));
        for (int count = 1; count <= Bytes; ++count) {
            QVERIFY(QTest::qWaitFor([&] { return client.hasBytes(count); }, WaitMs));
            // Byte number n may not arrive before n intervals have passed: the first not before 25
            // ms, the fortieth not before 1000 ms. A burst that is right on average would still
            // fail at one of the counts.
            QVERIFY2(clock.elapsed() >= count * IntervalMs, qPrintable(QString::number(count)));
        }
        QVERIFY(QTest::qWaitFor([&] { return client.isClosed(); }, WaitMs));
        QCOMPARE(client.takeBytes(Bytes + 1), fileBytes(TestPath).left(Bytes));
    }

    // A trickle to a client that went away stops, and the server goes on serving the others.
    void trickleStopsWhenTheClientGoes()
    {
        SimProcess sim;
        // Held by pointer so that the client can be destroyed in the middle of the case while the
        // server keeps running.
        auto leaving = std::make_unique<SimClient>();
        QVERIFY(startAndConnect(sim, *leaving, {QStringLiteral("--trickle-test"), QStringLiteral("50")}));
        leaving->send("AB12CD34#ASKTEST");
        QVERIFY(leaving->readLine().startsWith("X#"));
        // Two bytes prove that the trickle is under way. They also set the upper limit for the
        // unsent count checked below.
        QVERIFY(QTest::qWaitFor([&] { return leaving->hasBytes(2); }, WaitMs));
        SimClient other;
        other.connectTo(sim.port());
        other.send("CD34AB12#CONN");
        QCOMPARE(other.readLine(), QByteArray("TESTDISP"));
        // Destroying the client takes its end of the connection away while the server still has
        // bytes to send.
        leaving.reset();
        static const QRegularExpression unsent(
            QStringLiteral("UNSENT \\S+ (\\d+) bytes: the connection is gone\\n"));
        const qint64 left = sim.printedCapture(unsent).toLongLong();
        // At least two bytes had arrived, so at most size - 2 can be left. A text without a number
        // converts to 0, so the lower limit also catches a missing UNSENT line.
        QVERIFY2(left > 0 && left <= fileBytes(TestPath).size() - 2, qPrintable(QString::number(left)));
        // Uses the connection opened before the other one went away, so it also shows that this
        // loss did not disturb it.
        other.send("CD34AB12#STOP");
        QCOMPARE(other.readLine(), QByteArray("STOP"));
    }

    void secondTestIsOfferedEverySecond()
    {
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client, {QStringLiteral("--second-test"), QStringLiteral("0a1b2c3e")}));
        const QByteArray test = fileBytes(TestPath);
        client.send("AB12CD34#ASKTEST");
        QCOMPARE(client.readLine(), "X#" + QByteArray::number(test.size()) + '#' + Code);
        QVERIFY(QTest::qWaitFor([&] { return client.hasBytes(test.size()); }, WaitMs));
        // The result is dropped, but the bytes have to leave the buffer: the next readLine() would
        // otherwise take the start of the Test for a reply.
        client.takeBytes(test.size());
        // The second Test is offered only after the client has reported the first one ready.
        client.send("AB12CD34#READYTEST#SURNAME NAME#0");
        QCOMPARE(client.readLine(), QByteArray("TESTDISP"));
        QElapsedTimer clock;
        // Started after the first offer, so the clock measures the gap between two offers and not
        // the time to the first.
        clock.start();
        QCOMPARE(client.readLine(), QByteArray("TESTDISP"));
        // The offers are a second apart. 900 ms leaves room for the first one being read a little
        // late.
        QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
        client.send("AB12CD34#ASKTEST");
        QByteArray header = client.readLine();
        // An offer may already be on its way when the request is sent, so up to five are passed
        // over before the header. The limit keeps a server that only repeats offers from looping
        // here.
        for (int skipped = 0; skipped < 5 && header == "TESTDISP"; ++skipped)
            header = client.readLine(); // as the client skips them
        // The second Test has the same bytes and size as the first. Only the code differs, and it
        // is sent in the lower case given.
        QCOMPARE(header, "X#" + QByteArray::number(test.size()) + "#0a1b2c3e");
        QVERIFY(QTest::qWaitFor([&] { return client.hasBytes(test.size()); }, WaitMs));
        QCOMPARE(client.takeBytes(test.size()), test);
    }

    void givesOrRefusesLeave_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("stop");
        QTest::addColumn<QByteArray>("clear");
        QTest::newRow("granted") << QStringList{} << QByteArray("STOP") << QByteArray("CLEAR");
        // Refusing one request must leave the other granted, so each of these two rows also checks
        // the reply that its option should not touch.
        QTest::newRow("stop refused")
            << QStringList{QStringLiteral("--deny-stop")} << QByteArray("NOSTOP") << QByteArray("CLEAR");
        QTest::newRow("clear refused")
            << QStringList{QStringLiteral("--deny-clear")} << QByteArray("STOP") << QByteArray("NOCLEAR");
    }

    void givesOrRefusesLeave()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArray, stop);
        QFETCH(QByteArray, clear);
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client, options));
        client.send("AB12CD34#STOP");
        QCOMPARE(client.readLine(), stop);
        client.send("AB12CD34#CLEAR");
        QCOMPARE(client.readLine(), clear);
    }

    void printsWhatItReceivesAsUtf8()
    {
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client));
        // The name holds accented letters in UTF-8 and an escape character that would start a
        // terminal command. The log must keep the letters and show the escape as the four
        // characters \x1b, so that a client cannot control the terminal of whoever reads it.
        client.send("AB12CD34#READYTEST#\xc3\x87\xc3\x83O \xc3\x80\x1b[2J#0");
        client.send("AB12CD34#ALIVE#33");
        QVERIFY(sim.printed(" AB12CD34#READYTEST#\xc3\x87\xc3\x83O \xc3\x80\\x1b[2J#0\n"));
        QVERIFY(sim.printed(" AB12CD34#ALIVE#33\n"));
    }

    void closesOneConnectionAndServesTheNext_data()
    {
        QTest::addColumn<QByteArray>("line");
        // Two different reasons to close: the client says goodbye, or its line is longer than the
        // server accepts.
        QTest::newRow("farewell") << QByteArray("AB12CD34#DISCONN");
        QTest::newRow("overlong line") << QByteArray(16385, 'A');
    }

    void closesOneConnectionAndServesTheNext()
    {
        QFETCH(QByteArray, line);
        SimProcess sim;
        SimClient closed;
        QVERIFY(startAndConnect(sim, closed));
        closed.send(line);
        // The client does not close by itself here, so this waits for the server to do it.
        QVERIFY(QTest::qWaitFor([&] { return closed.isClosed(); }, WaitMs));
        SimClient next;
        next.connectTo(sim.port());
        // A new connection gets the usual greeting reply, so closing the earlier one stopped
        // neither the listening nor the serving.
        next.send("AB12CD34#CONN");
        QCOMPARE(next.readLine(), QByteArray("TESTDISP"));
    }

    void servesAClassroomAtOnce()
    {
        constexpr int Clients = 300;
        SimProcess sim;
        QVERIFY(sim.start(arguments()));
        const QByteArray test = fileBytes(TestPath);
        std::vector<std::unique_ptr<SimClient>> clients;
        for (int i = 0; i < Clients; ++i) {
            clients.push_back(std::make_unique<SimClient>());
            clients.back()->connectTo(sim.port());
        }
        // Checks one condition on all clients and waits until it holds for them together. 30
        // seconds replace the usual limit because 300 connections share one event loop.
        const auto all = [&](auto condition) {
            return QTest::qWaitFor([&] { return std::all_of(clients.begin(), clients.end(), condition); },
                                   30000);
        };
        QVERIFY(all([](const auto &c) { return c->isConnected(); }));
        // Every client holds its connection open while all the others go through the whole road.
        for (int i = 0; i < Clients; ++i)
            clients[i]->send(clientId(i) + "#CONN\r\n" + clientId(i) + "#ASKTEST");
        const QByteArray expected =
            "TESTDISP\r\nX#" + QByteArray::number(test.size()) + '#' + Code + "\r\n" + test;
        // No client takes its bytes until all have theirs, so the whole class is being served at
        // the same time.
        QVERIFY(all([&](const auto &c) { return c->hasBytes(expected.size()); }));
        for (int i = 0; i < Clients; ++i) {
            QCOMPARE(clients[i]->takeBytes(expected.size() + 1), expected);
            // Each text names its sender, so that bytes mixed up between two connections can be
            // told apart in the stored file.
            clients[i]->sendAnswers(clientId(i), Code, "answers of " + clientId(i));
        }
        QVERIFY(all([](const auto &c) { return c->hasLine(); }));
        for (int i = 0; i < Clients; ++i)
            QCOMPARE(clients[i]->takeLine(), QByteArray("RECANSW"));
        // 300 receipts alone would not show one client overwriting another's file. The ids are
        // distinct, so 300 files must exist. The content is then checked for the last client,
        // 0000008B.
        QCOMPARE(storedFiles().size(), Clients);
        QCOMPARE(
            fileBytes(m_answers->filePath(QString::fromLatin1(clientId(Clients - 1) + "-" + Code + ".vqry"))),
            "answers of " + clientId(Clients - 1));
    }

    void stopsCleanlyOnASignal_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void stopsCleanlyOnASignal()
    {
        QFETCH(int, signal);
        SimProcess sim;
        SimClient client;
        QVERIFY(startAndConnect(sim, client));
        // The signal must find the server with an open connection, since a connected client should
        // not keep it from ending.
        QVERIFY(QTest::qWaitFor([&] { return client.isConnected(); }, WaitMs));
        ::kill(pid_t(sim.process().processId()), signal);
        QVERIFY(sim.process().waitForFinished(WaitMs));
        // A process killed by the signal's default action would be reported as crashed. A normal
        // exit with code 0 and the closing message shows that the server handled the signal
        // itself.
        QCOMPARE(sim.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.process().exitCode(), 0);
        QVERIFY(sim.printed("teacher-sim: stopped\n"));
    }

    void refusesToStartWithoutWhatItNeeds_data()
    {
        // Each row breaks one thing and leaves the rest valid. Exit code 2 stands for options that
        // are wrong in themselves, 1 for a failure met while using them. The message column is a
        // piece of text that the error must contain, so that the user learns which option or value
        // is meant.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        const QString test = QStringLiteral("--test");
        const QString code = QStringLiteral("--code");
        const QString hex = QStringLiteral("0A1B2C3D");
        QTest::newRow("unknown option") << QStringList{test, TestPath, code, hex, QStringLiteral("--fast")}
                                        << 2 << QStringLiteral("fast");
        QTest::newRow("no Test") << QStringList{code, hex} << 2 << QStringLiteral("--test");
        QTest::newRow("no code") << QStringList{test, TestPath} << 2 << QStringLiteral("--code");
        // The value has eight characters like a real code, so it is refused for not being
        // hexadecimal and not for its length.
        QTest::newRow("code not hex") << QStringList{test, TestPath, code, QStringLiteral("prova_en")} << 2
                                      << QStringLiteral("prova_en");
        // The highest port number is 65535, so this is the first one out of range.
        QTest::newRow("port out of range")
            << QStringList{test, TestPath, code, hex, QStringLiteral("--port"), QStringLiteral("65536")} << 2
            << QStringLiteral("65536");
        QTest::newRow("address not an address")
            << QStringList{test, TestPath, code, hex, QStringLiteral("--listen"), QStringLiteral("teacher")}
            << 2 << QStringLiteral("teacher");
        QTest::newRow("negative delay") << QStringList{test,
                                                       TestPath,
                                                       code,
                                                       hex,
                                                       QStringLiteral("--testdisp-after"),
                                                       QStringLiteral("-1")}
                                        << 2 << QStringLiteral("-1");
        // Port 0 is itself a valid choice, used by answersTheRemoteLookup(), so the missing
        // teacher code is the only mistake.
        QTest::newRow("lookup without a teacher code")
            << QStringList{test, TestPath, code, hex, QStringLiteral("--lookup-port"), QStringLiteral("0")}
            << 2 << QStringLiteral("--teacher-code");
        QTest::newRow("lookup port out of range") << QStringList{test,
                                                                 TestPath,
                                                                 code,
                                                                 hex,
                                                                 QStringLiteral("--lookup-port"),
                                                                 QStringLiteral("70000"),
                                                                 QStringLiteral("--teacher-code"),
                                                                 QStringLiteral("AB12")}
                                                  << 2 << QStringLiteral("70000");
        QTest::newRow("trickle without a pause")
            << QStringList{test, TestPath, code, hex, QStringLiteral("--trickle-test"), QStringLiteral("0")}
            << 2 << QStringLiteral("--trickle-test");
        QTest::newRow("negative cut")
            << QStringList{test, TestPath, code, hex, QStringLiteral("--close-in-test"), QStringLiteral("-1")}
            << 2 << QStringLiteral("--close-in-test");
        // Ten minutes are 600000 ms, so this is one millisecond over the limit.
        QTest::newRow("delay over ten minutes") << QStringList{test,
                                                               TestPath,
                                                               code,
                                                               hex,
                                                               QStringLiteral("--late-recansw"),
                                                               QStringLiteral("600001")}
                                                << 2 << QStringLiteral("600001");
        QTest::newRow("second code not hex") << QStringList{test,
                                                            TestPath,
                                                            code,
                                                            hex,
                                                            QStringLiteral("--second-test"),
                                                            QStringLiteral("0A1B2C3G")}
                                             << 2 << QStringLiteral("0A1B2C3G");
        // All options are well formed and only opening the file fails, hence exit code 1.
        QTest::newRow("unreadable Test")
            << QStringList{test, QStringLiteral("/nonexistent/none.vqty"), code, hex} << 1
            << QStringLiteral("/nonexistent/none.vqty");
    }

    void refusesToStartWithoutWhatItNeeds()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        SimProcess sim;
        QString errorText;
        // arguments() cannot be used here, as it would supply the --test and --code that some rows
        // leave out. The answers folder is always given, so it is not the cause of a refusal.
        QCOMPARE(sim.run(options + QStringList{QStringLiteral("--answers"), m_answers->path()}, errorText),
                 exitCode);
        QVERIFY2(errorText.startsWith(QStringLiteral("teacher-sim: ")), qPrintable(errorText));
        QVERIFY2(errorText.contains(message), qPrintable(errorText));
    }

    // The client's own lookup against the running teacher-sim: the code leads to the server itself.
    void answersTheRemoteLookup()
    {
        SimProcess sim;
        // Port 0 lets the system choose a free port for the lookup service, so its address has to
        // be read from what the process prints.
        QVERIFY(sim.start(arguments({QStringLiteral("--lookup-port"), QStringLiteral("0"),
                                     QStringLiteral("--teacher-code"), QStringLiteral("AB12")})));
        // The space after the group is part of the pattern: it makes the match reach the end of
        // the port number, so a line printed only in part cannot give a shortened one.
        static const QRegularExpression service(
            QStringLiteral("lookup service on (http://127\\.0\\.0\\.1:\\d+) "));
        const QString url = sim.printedCapture(service);
        QVERIFY(!url.isEmpty());
        RemoteLookup lookup{QUrl(url)};
        QSignalSpy finished(&lookup, &RemoteLookup::finished);

        // The server was given AB12 and is asked for ab12, so the lookup must ignore letter case.
        lookup.start(QStringLiteral("ab12"), 0);
        QVERIFY(finished.wait(WaitMs));
        // Taking the result out also empties the spy, so that the second lookup below reads its
        // own result and not this one again.
        const auto found = finished.takeFirst().at(0).value<LookupResult>();
        QCOMPARE(found.Outcome, LookupOutcome::Found);
        QCOMPARE(found.LookupServerIP, QStringLiteral("127.0.0.1"));
        // The answer must name the port where the protocol is served, not the one of the lookup
        // service that gave it.
        QCOMPARE(found.LookupServerPort, QString::number(sim.port()));
        QCOMPARE(found.LookupTeacherSurname, QStringLiteral("Ferri"));
        // The log shows the code as the client sent it, in lower case.
        QVERIFY(sim.printed("LOOKUP /ClientManager.asmx/GetIP LNG=EN&CODDOC=ab12 -> 200"));

        lookup.start(QStringLiteral("CD34"), 1);
        QVERIFY(finished.wait(WaitMs));
        const auto unknown = finished.takeFirst().at(0).value<LookupResult>();
        // An unknown code is still a proper answer from the service, with a message for the user,
        // and so differs from a lookup that could not be made.
        QCOMPARE(unknown.Outcome, LookupOutcome::ServiceMessage);
        QCOMPARE(unknown.LookupMsg, QStringLiteral("Codice docente sconosciuto."));
    }

    void refusesAPortInUse()
    {
        QTcpServer holder;
        // Holds a port chosen by the system until the end of the case, so it is certain to be
        // taken while the server tries to use it.
        QVERIFY(holder.listen(QHostAddress::LocalHost, 0));
        SimProcess sim;
        QString errorText;
        const QString port = QString::number(holder.serverPort());
        // The option is valid and only its use fails, so the exit code is 1 and not the 2 given
        // for bad options.
        QCOMPARE(sim.run(arguments({QStringLiteral("--port"), port}), errorText), 1);
        QVERIFY2(errorText.contains(QStringLiteral("cannot listen on 127.0.0.1:") + port),
                 qPrintable(errorText));
    }
};

// Provides an application object without a graphical one: the sockets and timers need its event
// loop, but no display is required.
QTEST_GUILESS_MAIN(TestTeacherSimServer)
#include "tst_teachersim_server.moc"
