// The classroom under real network timing: the real window and link against teacher-sim made to fail
// as a teacher's server can (slow, gone, restarted, garbled, late), each on a free loopback port. In
// every case the window stays responsive, the student sees what happened in words, nothing confirmed
// is lost, and the server receives no line the student did not cause.
#include "ClassroomHarness.h"

#include "shell/Placeholders.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>

namespace {

// A close must be answered within this long in every state.
constexpr int CloseAnswerMs = 2000;

QStringList testFilesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.vqty"), QStringLiteral("*.part")}, QDir::Files);
}

} // namespace

class NetworkFaultsTest : public QObject, private ClassroomHarness
{
    Q_OBJECT

    // teacher-sim with the options, the Test available at once; the client connected to it as after
    // local access to its address.
    TFormDom &connectedClient(const QStringList &options, const QString &code = ExampleCode)
    {
        startServer(ExampleTest, code, options + QStringList{"--testdisp-after", "0"});
        TFormDom &w = startClient();
        connectToPort(w, m_sim->port());
        return w;
    }

    void requestTest(TFormDom &w)
    {
        waitUntilTestCanBeAsked(w);
        f->dialogs.answerInput(QStringLiteral("rossi maria"));
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonRichiedi"), Qt::LeftButton);
    }

    void takeTest(TFormDom &w)
    {
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        answerQuestions(CurrentTest().Model.Counts.QuestionCount);
    }

    // Closes the window as the student does and checks it is gone within the bound.
    void closeWithinBound(TFormDom &w)
    {
        QElapsedTimer clock;
        clock.start();
        w.close();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), CloseAnswerMs);
        QVERIFY2(clock.elapsed() <= CloseAnswerMs, qPrintable(QString::number(clock.elapsed())));
    }

    QByteArrayList sent() const { return linesFrom(*m_sim, clientId()); }
    // How many of the client's lines start with the word.
    qsizetype sentCount(const QByteArray &word) const { return linesFrom(*m_sim, clientId(), word).size(); }

    // How many lines teacher-sim printed that start with the kind and end with the text.
    int printedCount(const QByteArray &kind, const QByteArray &text) const
    {
        int count = 0;
        for (const PrintedLine &line : m_sim->lines())
            count += line.text.startsWith(kind) && line.text.endsWith(text) ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void init() { setUpHarness(); }
    void cleanup() { tearDownHarness(); }

    // A Test trickled in a byte at a time: TEST request cannot be pressed again meanwhile, and closing
    // gives the request up at once: no Test file, no READYTEST, no STOP, a farewell.
    void pendingRequestIsOneAndGivesWayToAClose()
    {
        TFormDom &w = connectedClient({"--trickle-test", "200"});
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(sentCount("ASKTEST"), 1, NetworkWaitMs); // the Test is coming, slowly
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        const qsizetype asked = f->dialogs.inputTitles.size();
        w.ButtonRichiediClick(); // as a click that reached the button in the meantime would
        QCOMPARE(f->dialogs.inputTitles.size(), asked);

        closeWithinBound(w);
        QTRY_VERIFY_WITH_TIMEOUT(sent().endsWith("DISCONN"), NetworkWaitMs);
        QCOMPARE(sent().count("ASKTEST"), 1);
        QVERIFY(sentCount("READYTEST") == 0);
        QVERIFY(!sent().contains("STOP"));
        QCOMPARE(testFilesIn(Client().WorkFolder).filter(ExampleCode), QStringList());
    }

    // The server gone in the middle of a Test: the window closes all the same, the student told that
    // the server could not be told, the confirmed answer kept.
    void serverGoneDuringATestLetsTheWindowClose()
    {
        TFormDom &w = connectedClient({});
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        answerQuestions(1);
        QVERIFY(m_sim->stop());
        closeWithinBound(w);
        QVERIFY(QFileInfo::exists(Client().AnswersFilePath));
        AnswerFileHeader header;
        auto answers = std::make_unique<AnswerModel>();
        auto states = std::make_unique<QuestionStates>();
        QVERIFY(ParseAnswersFile(fileBytes(Client().AnswersFilePath), header, *answers, *states));
        QCOMPARE(int((*states)[1].Closed), 1);
    }

    // Replies that come late but within their bounds count: leave to close, leave to clear, the
    // receipt for the answers (which then is not sent twice).
    void lateRepliesCount()
    {
        TFormDom &w = connectedClient({"--late-stop", "1600", "--late-recansw", "1600"});
        takeTest(w);
        waitForDelivery();
        QCOMPARE(sentCount("SENDANSW"), 1);
        w.close(); // the Test is over: no STOP, the farewell
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), CloseAnswerMs);

        TFormDom &next = connectedClient({"--late-stop", "1600"}, QStringLiteral("0A1B2C3E"));
        requestTest(next);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        next.close();
        QTRY_VERIFY_WITH_TIMEOUT(!next.isVisible(), NetworkWaitMs);
        QCOMPARE(sent().mid(sent().size() - 2), (QByteArrayList{"STOP", "DISCONN"}));
    }

    // A leave that comes after the client stopped waiting answers nothing asked later.
    void staleLeaveGrantsNothing()
    {
        TFormDom &w = connectedClient({"--late-stop", "6000"});
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        w.close();
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 1, NetworkWaitMs);
        QCOMPARE(f->dialogs.messages.last().text, TxtCloseNotAllowed);
        // The late leave has gone out: it must not grant the next close.
        QTRY_COMPARE_WITH_TIMEOUT(printedCount("SEND", " STOP"), 1, NetworkWaitMs);
        w.close();
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 2, NetworkWaitMs);
        QVERIFY(w.isVisible());
        QCOMPARE(sent().count("STOP"), 2);
        QVERIFY(!sent().contains("DISCONN"));
    }

    // The connection drops before a Test is available: the status line says so at once, and once the
    // server is back with a Test the student can request it without starting the client again.
    void linkComesBackBeforeATest()
    {
        startServer(ExampleTest, ExampleCode, {"--testdisp-after", "600"});
        TFormDom &w = startClient();
        connectToPort(w, m_sim->port());
        const QString server = QStringLiteral("127.0.0.1:") + QString::number(m_sim->port());
        QTRY_COMPARE_WITH_TIMEOUT(Control<QLabel>(*f->window, "LabelFixWaitConn")->text(),
                                  FillPlaceholders(TxtConnectedTo, {clientId(), server}), NetworkWaitMs);
        const quint16 port = m_sim->port();
        QVERIFY(m_sim->stop());
        QTRY_COMPARE_WITH_TIMEOUT(Control<QLabel>(*f->window, "LabelFixWaitConn")->text(),
                                  FillPlaceholders(TxtConnectingTo, {clientId(), server}), 5000);
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());

        startServer(ExampleTest, ExampleCode, {"--testdisp-after", "0"}, port);
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
    }

    // A code the server sends in lower case names the files in upper case, so the Test can be sent
    // again by its code as typed.
    void lowerCaseCodeCanBeRecovered()
    {
        TFormDom &w = connectedClient({}, QStringLiteral("5e6f7a8b"));
        takeTest(w);
        waitForDelivery();
        QCOMPARE(Client().TestCode, ExampleCode);
        QVERIFY(QFileInfo::exists(workFile(ExampleCode, ".vqry")));

        TFormDom &later = startClient();
        connectToPort(later, m_sim->port());
        QTRY_VERIFY_WITH_TIMEOUT(Control<QAbstractButton>(*f->window, "ButtonRiinvia")->isEnabled(),
                                 NetworkWaitMs);
        recoverByCode(later, f->dialogs, QStringLiteral("5e6f7a8b"));
        waitForDelivery();
        QCOMPARE(sentCount("SENDANSW"), 2);
    }

    // A receipt the server sent before any answers arrived, then a refusal: not delivered.
    void earlyReceiptIsNoReceipt()
    {
        TFormDom &w = connectedClient({"--early-recansw"});
        takeTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(f->control<QLabel>("LabelEsitoInvio")->text(),
                                  FillPlaceholders(TxtAnswersSavedLocally, {ExampleCode}), NetworkWaitMs);
        QVERIFY(f->control<QWidget>("ButtonInvia")->isVisible());
        QVERIFY(!m_sim->printed("STORED"));
    }

    // A reply whose size cannot be trusted: the receive error, and the connection opened afresh, so
    // the bytes that followed are never read as replies: the next request brings the Test.
    void refusedTestSizeLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("size");
        for (const char *size : {"-1", "1e3", "12345678901234567890", "314572800"})
            QTest::newRow(size) << QString::fromLatin1(size);
    }
    void refusedTestSizeLeavesNothingBehind()
    {
        QFETCH(QString, size);
        TFormDom &w = connectedClient({"--bad-test-size", size});
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 1, NetworkWaitMs);
        QCOMPARE(f->dialogs.messages.last().text, TxtTestReceiveError);
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        QCOMPARE(sent().count("ASKTEST"), 2);
        QTRY_COMPARE(sentCount("READYTEST"), 1);
    }

    // Servers that never let the workstation connect: the status line keeps saying it is connecting,
    // and closing closes at once.
    void serverThatNeverConnects_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("attempts"); // seen at the server before the status line is checked
        QTest::newRow("silent after the greeting") << QStringList{"--silent-after-greeting"} << 1;
        QTest::newRow("refusing connections") << QStringList{"--refuse-connections"} << 2;
        QTest::newRow("an over-long line before every reply") << QStringList{"--overlong-line"} << 2;
    }
    void serverThatNeverConnects()
    {
        QFETCH(QStringList, options);
        QFETCH(int, attempts);
        TFormDom &w = connectedClient(options);
        QTRY_VERIFY_WITH_TIMEOUT(printedCount("OPEN", "") >= attempts, NetworkWaitMs);
        const QString server = QStringLiteral("127.0.0.1:") + QString::number(m_sim->port());
        QCOMPARE(Control<QLabel>(*f->window, "LabelFixWaitConn")->text(),
                 FillPlaceholders(TxtConnectingTo, {clientId(), server}));
        QVERIFY(!Control<QAbstractButton>(*f->window, "ButtonRichiedi")->isEnabled());
        closeWithinBound(w);
    }

    // Faults that end a Test request: the receive error, and the window as responsive as before.
    void faultsThatEndARequest_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::newRow("closed in the middle of the Test") << QStringList{"--close-in-test", "100"};
        QTest::newRow("garbage before every reply") << QStringList{"--garbage-lines", "2"};
    }
    void faultsThatEndARequest()
    {
        QFETCH(QStringList, options);
        TFormDom &w = connectedClient(options);
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 1, NetworkWaitMs);
        QCOMPARE(f->dialogs.messages.last().text, TxtTestReceiveError);
        QCOMPARE(Client().CurrentQuestion, quint8(0));
        QVERIFY(testFilesIn(Client().WorkFolder).filter(ExampleCode).isEmpty());
        closeWithinBound(w);
    }

    // The connection closed while the answers go out: saved locally, the code for the teacher.
    void closedInTheMiddleOfTheAnswers()
    {
        TFormDom &w = connectedClient({"--close-in-answers", "100"});
        takeTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(f->control<QLabel>("LabelEsitoInvio")->text(),
                                  FillPlaceholders(TxtAnswersSavedLocally, {ExampleCode}), NetworkWaitMs);
        QVERIFY(f->control<QWidget>("ButtonInvia")->isVisible());
        QVERIFY(QFileInfo::exists(Client().AnswersFilePath));
    }

    // A second Test offered while one runs changes nothing: one request, one run, one delivery.
    void secondTestOfferedWhileOneRuns()
    {
        TFormDom &w = connectedClient({"--second-test", "0A1B2C3E"});
        requestTest(w);
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), NetworkWaitMs);
        // Offers arrive while the student answers.
        const int offered = printedCount("SEND", " TESTDISP");
        QTRY_VERIFY_WITH_TIMEOUT(printedCount("SEND", " TESTDISP") >= offered + 2, NetworkWaitMs);
        answerQuestions(CurrentTest().Model.Counts.QuestionCount);
        waitForDelivery();
        QCOMPARE(sent().count("ASKTEST"), 1);
        QCOMPARE(Client().TestCode, ExampleCode);
    }
};

QTEST_MAIN(NetworkFaultsTest)
#include "tst_networkfaults.moc"
