// A Test in a classroom, end to end: the real window offscreen joined to the real server link, against
// teacher-sim on 127.0.0.1:6573 (the port of local access), and checking what the server received,
// in order, and the answers files it stored. The whole road of a Test, the server's leave to close,
// clearing the work files, a delivery that waits for a server that went away, a Test finished after
// the client crashed and sent again by its code, and remote access through the lookup service.
#include "ClassroomHarness.h"
#include "LocalRoad.h"

#include "app/RemoteAccess.h"
#include "quiz/TestWriter.h"
#include "remote/RemoteLookup.h"
#include "shell/Placeholders.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QtTest>

namespace {

constexpr quint16 LocalPort = 6573;

// The server's two answers to a request: refused, then granted.
void addServerAnswers()
{
    QTest::addColumn<bool>("granted");
    QTest::newRow("refused") << false;
    QTest::newRow("granted") << true;
}

} // namespace

class ClassroomTest : public QObject, private ClassroomHarness
{
    Q_OBJECT

    void startLocalServer(const QString &test, const QString &code, const QStringList &options = {})
    {
        startServer(test, code, options, LocalPort);
    }

private Q_SLOTS:
    void init() { setUpHarness(); }
    void cleanup() { tearDownHarness(); }

    // The road the product exists for: connected, the Test received for the name typed, every
    // question reported, kept alive every 5 s, the answers delivered and the window closed with the
    // server's leave.
    void wholeRoadOfATest()
    {
        startLocalServer(ExampleTest, ExampleCode);
        TFormDom &w = startClient();
        accessLocalServer(w, f->dialogs);
        requestTestAs(w, f->dialogs, QStringLiteral("rossi àlvaro"));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(Client().TestCode, ExampleCode);
        const int questions = CurrentTest().Model.Counts.QuestionCount;
        QCOMPARE(questions, 10);

        answerQuestions(questions - 1);
        // The student takes time over the last question: the link is kept alive meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(timesOf(*m_sim, clientId(), "STILLALIVE").size() >= 2, 20000);
        answerQuestions(1);
        waitForDelivery();
        QCOMPARE(storedAnswers(ExampleCode), fileBytes(Client().AnswersFilePath));

        w.close();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), NetworkWaitMs);
        QTRY_VERIFY(linesFrom(*m_sim, clientId()).endsWith("DISCONN"));

        QByteArrayList expected{"CONN", "ASKIFREADYTEST", "ASKTEST", "READYTEST#ROSSI ÀLVARO#0"};
        for (int i = 1; i <= questions; ++i)
            expected << "ALIVE#" + QByteArray::number(i * 100 / questions);
        expected << "CONN"
                 << "SENDANSW#" + ExampleCode.toLatin1() + '#' +
                        QByteArray::number(QFileInfo(Client().AnswersFilePath).size())
                 << "DISCONN";
        const QByteArrayList sent = linesFrom(*m_sim, clientId());
        QCOMPARE(protocolOf(sent), expected);
        // Kept alive only once the Test was received, every 5 s.
        QVERIFY(sent.indexOf("STILLALIVE") > sent.indexOf("READYTEST#ROSSI ÀLVARO#0"));
        const QList<qint64> alive = timesOf(*m_sim, clientId(), "STILLALIVE");
        for (qsizetype i = 1; i < alive.size(); ++i)
            QVERIFY2(alive[i] - alive[i - 1] >= 4000 && alive[i] - alive[i - 1] <= 6500,
                     qPrintable(QStringLiteral("%1 ms between keep-alives").arg(alive[i] - alive[i - 1])));
    }

    // The same road from the keyboard alone: the access button reached by Tab, the focus on TEST
    // request once the Test may be asked, every question answered by keys, and the window closed from
    // the sending outcome once the answers are delivered.
    void wholeRoadByKeyboard()
    {
        startLocalServer(ExampleTest, ExampleCode);
        TFormDom &w = startClient();
        QApplication::setActiveWindow(&w); // key presses go to the focused control of the active window
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RunDriver keys(w, RunDriver::Input::Keyboard);
        if (ReadFirstLine(Client().NetLocalFilePath).isEmpty())
            f->dialogs.answerInput(QStringLiteral("127.0.0.1"));
        keys.press(f->control<QAbstractButton>("ButtonLocalAcc"));
        waitUntilTestCanBeAsked(w);
        QTRY_COMPARE(QApplication::focusWidget(), f->control<QWidget>("ButtonRichiedi"));
        f->dialogs.answerInput(QStringLiteral("Rossi Anna"));
        keys.press(f->control<QAbstractButton>("ButtonRichiedi"));
        QTRY_COMPARE_WITH_TIMEOUT(Client().CurrentQuestion, quint8(1), 15000);
        for (int i = CurrentTest().Model.Counts.QuestionCount; i > 0; --i) {
            keys.answerCorrectly();
            keys.close(0);
        }
        waitForDelivery();
        QCOMPARE(storedAnswers(ExampleCode), fileBytes(Client().AnswersFilePath));
        keys.press(f->control<QAbstractButton>("ButtonChiudi"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), NetworkWaitMs);
        QTRY_VERIFY(linesFrom(*m_sim, clientId()).endsWith("DISCONN"));
    }

    // Closing in the middle of a Test asks the server's leave: refused, the window stays with the
    // reason and a later close asks again; granted, it closes at once after DISCONN.
    void closingDuringATest_data() { addServerAnswers(); }
    void closingDuringATest()
    {
        QFETCH(bool, granted);
        startLocalServer(ExampleTest, ExampleCode, granted ? QStringList() : QStringList{"--deny-stop"});
        TFormDom &w = startClient();
        accessLocalServer(w, f->dialogs);
        requestTestAs(w, f->dialogs, QStringLiteral("rossi maria"));
        QVERIFY(!QTest::currentTestFailed());
        answerQuestions(1);

        w.close();
        if (granted) {
            QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), NetworkWaitMs);
            QTRY_COMPARE(linesFrom(*m_sim, clientId()).last(2), (QByteArrayList{"STOP", "DISCONN"}));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 1, NetworkWaitMs);
        QCOMPARE(f->dialogs.messages.last().text, TxtCloseNotAllowed);
        QVERIFY(w.isVisible());
        QCOMPARE(Client().CurrentQuestion, quint8(2)); // the Test goes on
        w.close();
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs.messages.size(), 2, NetworkWaitMs);
        QVERIFY(w.isVisible());
        const QByteArrayList sent = linesFrom(*m_sim, clientId());
        QCOMPARE(sent.count("STOP"), 2);
        QVERIFY(!sent.contains("DISCONN"));
    }

    // Clearing the work folder, asked of the server: granted, and confirmed, it is emptied; refused,
    // nothing is touched.
    void clearingTheWorkFiles_data() { addServerAnswers(); }
    void clearingTheWorkFiles()
    {
        QFETCH(bool, granted);
        startLocalServer(ExampleTest, ExampleCode, granted ? QStringList() : QStringList{"--deny-clear"});
        TFormDom &w = startClient();
        const QString earlier = workFile(QStringLiteral("0123ABCD"), ".vqry");
        writeFile(earlier, "an earlier Test's answers");
        accessLocalServer(w, f->dialogs);
        QVERIFY(!QTest::currentTestFailed());

        f->dialogs.answerMessage(Dialogs::Ok); // yes, delete them
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonClearFiles"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!f->dialogs.messages.isEmpty(), NetworkWaitMs);
        QTRY_COMPARE(f->dialogs.messages.last().text, granted ? TxtFilesDeleted : TxtClearNotEnabled);
        QCOMPARE(QFileInfo::exists(earlier), !granted);
        QVERIFY(linesFrom(*m_sim, clientId()).contains("CLEAR"));
    }

    // The server goes away before the last answer: the Test code to hand to the teacher is shown,
    // and once the server is back the sending button delivers.
    void deliveryWaitsForTheServer()
    {
        startLocalServer(ExampleTest, ExampleCode);
        TFormDom &w = startClient();
        accessLocalServer(w, f->dialogs);
        requestTestAs(w, f->dialogs, QStringLiteral("rossi maria"));
        QVERIFY(!QTest::currentTestFailed());
        answerQuestions(CurrentTest().Model.Counts.QuestionCount - 1);
        QVERIFY(m_sim->stop());

        answerQuestions(1);
        QTRY_COMPARE_WITH_TIMEOUT(f->control<QLabel>("LabelEsitoInvio")->text(),
                                  FillPlaceholders(TxtAnswersSavedLocally, {ExampleCode}), NetworkWaitMs);
        QVERIFY(f->control<QWidget>("ButtonInvia")->isVisible());

        startLocalServer(ExampleTest, ExampleCode);
        QTest::mouseClick(f->control<QAbstractButton>("ButtonInvia"), Qt::LeftButton);
        waitForDelivery();
        QCOMPARE(storedAnswers(ExampleCode), fileBytes(Client().AnswersFilePath));
    }

    // A timed Test received from the server, its client killed on the third question (SIGKILL, as a
    // crash), then finished by its code after a restart: the server is told the Test goes on, and
    // receives the answers a run without the crash gives. Later, from a new start, the completed
    // Test is sent again and the server receives the same file again.
    void crashedTestIsFinishedThenSentAgain()
    {
        QTemporaryDir served;
        const QString timed = served.filePath(QStringLiteral("timed.vqty"));
        writeFile(timed, WriteTestFile(*timedTest()));
        startLocalServer(timed, CrashCode);

        // The reference: the same answers given without a crash, in a Test of another code.
        const QString reference = QStringLiteral("0A1B2C3E");
        writeFile(workFile(reference, ".vqty"), WriteTestFile(*timedTest()));
        const QByteArray uninterrupted = answersOfUninterruptedRun(startClient(), reference);

        f->window.reset();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VQ_CRASH_FROM_SERVER"), QStringLiteral("1"));
        QVERIFY(crashClientAtTheCrashPoint(QStringLiteral(CRASHING_CLIENT), environment));

        TFormDom &w = startClient();
        SimRunTimers &time = simulateRunTime(w); // moved on only by answerAfter
        accessLocalServer(w, f->dialogs);
        QVERIFY(!QTest::currentTestFailed());
        recoverByCode(w, f->dialogs, QStringLiteral(" 0a1b2c3d "));
        // The run goes on once the server was told: at the lowest open question.
        QTRY_VERIFY_WITH_TIMEOUT(QuestionPageShown(w), NetworkWaitMs);
        QCOMPARE(Client().CurrentQuestion, quint8(3));
        answerAfter(w, time, 2); // 1 s of the third question was spent before the crash
        answerAfter(w, time, 1);
        waitForDelivery();
        const QByteArray finished = fileBytes(Client().AnswersFilePath);
        QCOMPARE(storedAnswers(CrashCode), finished);
        QCOMPARE(withoutSessionStart(finished), withoutSessionStart(uninterrupted));
        QCOMPARE(linesFrom(*m_sim, clientId(), "READYTEST"),
                 (QByteArrayList{"READYTEST#ROSSI MARIO#0", "READYTEST#ROSSI MARIO#50"}));

        QVERIFY(QFile::remove(storedAnswersPath(CrashCode)));
        TFormDom &later = startClient();
        accessLocalServer(later, f->dialogs);
        QVERIFY(!QTest::currentTestFailed());
        recoverByCode(later, f->dialogs, CrashCode);
        waitForDelivery();
        QCOMPARE(storedAnswers(CrashCode), finished);
        QCOMPARE(linesFrom(*m_sim, clientId(), "SENDANSW").size(), 2);
    }

    // Remote access end to end: the teacher's code looked up at the service, the server it names
    // reached on the port it gives, the Test taken and delivered; at the next start the teacher is
    // in the list and reached again by choosing it.
    void remoteAccessRoad()
    {
        startServer(ExampleTest, ExampleCode, {"--lookup-port", "0", "--teacher-code", "AB12CD"},
                    0); // any port: the lookup tells it
        static const QRegularExpression service(QStringLiteral("lookup service on (http://\\S+) "));
        const QUrl serviceUrl(m_sim->printedCapture(service));
        QVERIFY(serviceUrl.isValid() && !serviceUrl.isEmpty());
        RemoteLookup lookup(serviceUrl, std::chrono::seconds(10));

        TFormDom &w = startClient();
        ConnectRemoteLookup(w, lookup);
        Control<QLineEdit>(*f->window, "EditDocNew")->setText(QStringLiteral("ab12cd"));
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonRemoteAcc"), Qt::LeftButton);
        waitUntilTestCanBeAsked(w);
        QCOMPARE(Client().ServerPort, QString::number(m_sim->port()));
        requestTestAs(w, f->dialogs, QStringLiteral("rossi maria"));
        QVERIFY(!QTest::currentTestFailed());
        answerQuestions(CurrentTest().Model.Counts.QuestionCount);
        waitForDelivery();
        QCOMPARE(storedAnswers(ExampleCode), fileBytes(Client().AnswersFilePath));

        TFormDom &next = startClient();
        ConnectRemoteLookup(next, lookup);
        QComboBox *teachers = Control<QComboBox>(*f->window, "ComboBoxDocProfile");
        const int chosen = teachers->findText(QStringLiteral("AB12CD"), Qt::MatchEndsWith);
        QVERIFY(chosen >= 0);
        teachers->setCurrentIndex(chosen);
        QTest::mouseClick(Control<QAbstractButton>(*f->window, "ButtonRemoteAcc"), Qt::LeftButton);
        waitUntilTestCanBeAsked(next);
        QCOMPARE(linesFrom(*m_sim, clientId()).count("CONN"), 3); // the road, its delivery, and now
    }
};

QTEST_MAIN(ClassroomTest)
#include "tst_classroom.moc"
