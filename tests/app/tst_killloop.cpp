// The client killed (SIGKILL, as a crash or a pulled plug of the process) at random moments of timed
// Tests taken from one teacher-sim on 127.0.0.1, over and over. After every kill the answers file,
// read back by the client's own recovery rules, holds every question the student closed once its
// save had returned, each confirmed answer exactly; the next start recovers the Test by its code
// through the window and goes on at the lowest open question. A Test over (or one whose answers
// file was never written) is followed by a new workstation taking the Test again.
//
// VQ_KILL_LOOP_KILLS sets the number of kills, spread over the cases; VQ_KILL_LOOP_SEED replays the
// choices of a run (the kill moments and every student's pace and answers), printed at its start.
#include "KilledClientReport.h"

#include "support/SimHarness.h"
#include "support/TestBuilder.h"

#include "quiz/RecoveryRules.h"
#include "quiz/RunRules.h"
#include "shell/AppInfo.h"
#include "shell/Folders.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString Code = QStringLiteral("0A1B2C3D");
// Fits the time this test may take on a busy 2-core machine; 50 were run by hand.
constexpr int DefaultKills = 50;
constexpr int RunningWithinMs = 20000; // a client started on a busy machine showing its first question
constexpr int LatestKillMs = 2500;     // after the first question shows

// Eight questions of every type, each 2 s (timing > 0: seconds per time unit), or the whole Test in
// -timing seconds.
std::unique_ptr<TestModel> classroomTest(qint32 timing)
{
    using namespace builder;
    auto m = blankModel();
    m->Header.TimingValue = timing;
    m->Header.FreeNavigation = 1;
    m->Header.ShowResult = 1;
    addChoice(*m, false, 4, {2}, {3, 1, 4, 2});
    addChoice(*m, true, 5, {1, 3});
    addTrueFalse(*m, true);
    addSequence(*m, false, 4, {3, 1, 4, 2});
    addCompletion(*m, {QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("mars")},
                  QStringLiteral("The <HI>sun</HI>, the <HI>moon</HI> and <HI>mars</HI>."));
    addTrueFalse(*m, false);
    addSequence(*m, true, 3, {2, 3, 1});
    addChoice(*m, false, 3, {1});
    return m;
}

// A question the client reported closed and saved.
struct Closing {
    int outcome = 0;
    QByteArray word;
};

// A workstation taking the Test: its data folder and what its clients reported so far.
struct Workstation {
    QTemporaryDir home;
    QMap<int, Closing> closed;
    QSet<int> lost;       // slots reported closed and saved whose closing the answers file lacks
    bool over = false;    // a client reported the Test over
    bool recover = false; // a partly performed Test is on it: the next client recovers it
    int resumeAt = 0;     // where that Test is to go on
};

// The paths of the Test's files on the workstation, as the client names them.
ClientState filesOf(const Workstation &ws)
{
    qputenv("XDG_DATA_HOME", QFile::encodeName(ws.home.path()));
    ClientState state;
    InitApplicationValues(state);
    InitApplicationFolders(state, QCoreApplication::applicationFilePath());
    SetTestFilePaths(state, Code);
    return state;
}

// One client of the loop, started on the workstation, its reports read as they come.
class StudentProcess
{
public:
    StudentProcess(const Workstation &ws, quint16 port, quint32 seed)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), ws.home.path());
        environment.insert(QStringLiteral("VQ_STUDENT_PORT"), QString::number(port));
        environment.insert(QStringLiteral("VQ_STUDENT_SEED"), QString::number(seed));
        if (ws.recover)
            environment.insert(QStringLiteral("VQ_STUDENT_RECOVER"), Code.toLower());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput,
                         [this] { m_output += m_process.readAllStandardOutput(); });
        m_process.start(QStringLiteral(STUDENT_CLIENT), {});
    }
    ~StudentProcess()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The slot of the first question shown; -1 when the client ended or did not get there in time.
    int waitUntilRunning()
    {
        static const QRegularExpression running(QStringLiteral("^running (\\d+)$"),
                                                QRegularExpression::MultilineOption);
        QRegularExpressionMatch match;
        const auto shown = [&] { return (match = running.match(QString::fromUtf8(m_output))).hasMatch(); };
        const bool seen = QTest::qWaitFor(
            [&] { return shown() || m_process.state() == QProcess::NotRunning; }, RunningWithinMs);
        return seen && shown() ? match.captured(1).toInt() : -1;
    }

    // Kills the client once ms have passed; false when it had ended by itself.
    bool killAfter(int ms)
    {
        if (QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, ms))
            return false;
        m_process.kill();
        const bool ended = m_process.waitForFinished(10000);
        m_output += m_process.readAllStandardOutput();
        return ended && m_process.exitStatus() == QProcess::CrashExit;
    }

    // Takes in what the client reported: the questions closed and saved, and the end of the Test.
    void reportTo(Workstation &ws) const
    {
        for (const QByteArray &line : m_output.split('\n')) {
            const QByteArrayList parts = line.split(' ');
            if (parts.size() == 4 && parts[0] == "closed")
                ws.closed.insert(parts[1].toInt(), {parts[2].toInt(), parts[3]});
            else if (line == "over")
                ws.over = true;
        }
    }

    const QByteArray &output() const { return m_output; }

private:
    QProcess m_process;
    QByteArray m_output;
};

struct Figures {
    int kills = 0;
    int recoveries = 0; // clients that recovered the Test through the window
    int confirmed = 0;  // distinct confirmed answers, over every workstation
    int skipped = 0;    // distinct skipped questions
    int checks = 0;     // closings found in the answers file after a kill, every kill
    int lost = 0;       // closings reported saved that an answers file lacked

    void add(const Workstation &ws)
    {
        for (const Closing &c : ws.closed)
            ++(c.outcome ? confirmed : skipped);
        lost += int(ws.lost.size());
    }
};

} // namespace

class KillLoopTest : public QObject
{
    Q_OBJECT

    quint32 m_seed = 0;
    int m_kills = DefaultKills;

    // Checks the answers file of the workstation against what its clients reported, and decides what
    // its next client does.
    void checkAfterKill(Workstation &ws, Figures &figures)
    {
        const ClientState state = filesOf(ws);
        auto model = std::make_unique<TestModel>();
        auto answers = std::make_unique<AnswerModel>();
        auto states = std::make_unique<QuestionStates>();
        AnswerFileHeader header;
        const RecoveryBranch branch =
            LoadForRecovery(state.TestFilePath, state.AnswersFilePath, *model, header, *answers, *states);
        if (!QFile::exists(state.AnswersFilePath)) { // killed before the first closing was saved
            QVERIFY2(ws.closed.isEmpty(), "questions reported saved, but there is no answers file");
            ws.recover = false;
            return;
        }
        QVERIFY2(branch == RecoveryBranch::Partial || branch == RecoveryBranch::Completed,
                 qPrintable(QStringLiteral("recovery finds branch %1").arg(int(branch))));
        if (ws.over)
            QCOMPARE(branch, RecoveryBranch::Completed);
        for (auto it = ws.closed.cbegin(); it != ws.closed.cend(); ++it) {
            const QuestionState &saved = (*states)[it.key()];
            const QByteArray found = it->outcome ? answerWord(*model, *answers, it.key()) : QByteArray("-");
            ++figures.checks;
            if (saved.Closed && saved.Outcome == it->outcome && found == it->word)
                continue;
            ws.lost.insert(it.key());
            qWarning("slot %d reported closed (outcome %d, answer %s), the file holds closed %d outcome %d "
                     "answer %s",
                     it.key(), it->outcome, it->word.constData(), saved.Closed, saved.Outcome,
                     found.constData());
        }
        ws.recover = branch == RecoveryBranch::Partial;
        ws.resumeAt = NextOpenSlot(*states, model->Counts.QuestionCount);
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_seed = qEnvironmentVariableIsSet("VQ_KILL_LOOP_SEED")
                     ? qEnvironmentVariable("VQ_KILL_LOOP_SEED").toUInt()
                     : QRandomGenerator::global()->generate();
        if (qEnvironmentVariableIsSet("VQ_KILL_LOOP_KILLS"))
            m_kills = qEnvironmentVariableIntValue("VQ_KILL_LOOP_KILLS");
        qInfo("kill loop: %d kills, seed %u (VQ_KILL_LOOP_SEED=%u replays its choices)", m_kills, m_seed,
              m_seed);
    }

    void answersSurviveKills_data()
    {
        QTest::addColumn<qint32>("timing");
        QTest::addColumn<int>("share"); // of the kills: the first case takes the odd one
        QTest::newRow("per-question limits") << 2 << (m_kills + 1) / 2;
        QTest::newRow("whole-Test limit") << -12 << m_kills / 2;
    }

    void answersSurviveKills()
    {
        QFETCH(qint32, timing);
        QFETCH(int, share);
        QElapsedTimer clock;
        clock.start();
        QTemporaryDir served;
        const QString testFile = served.filePath(QStringLiteral("timed.vqty"));
        {
            QFile file(testFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(WriteTestFile(*classroomTest(timing)));
        }
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--test"), testFile, QStringLiteral("--code"), Code,
                            QStringLiteral("--answers"), served.path()}),
                 "teacher-sim did not start");
        QRandomGenerator random(m_seed + quint32(timing));
        Figures figures;
        auto ws = std::make_unique<Workstation>();
        for (int kill = 1; kill <= share; ++kill) {
            const quint32 seed = random.generate();
            StudentProcess client(*ws, sim.port(), seed);
            const QString context = QStringLiteral("kill %1, student seed %2: ").arg(kill).arg(seed);
            const int running = client.waitUntilRunning();
            QVERIFY2(running >= 0, qPrintable(context + "no question shown\n" + client.output()));
            if (ws->recover) {
                QVERIFY2(
                    running == ws->resumeAt,
                    qPrintable(context +
                               QStringLiteral("resumed at %1, not at %2").arg(running).arg(ws->resumeAt)));
                ++figures.recoveries;
            }
            QVERIFY2(client.killAfter(int(random.bounded(LatestKillMs))),
                     qPrintable(context + "ended before it was killed\n" + client.output()));
            ++figures.kills;
            client.reportTo(*ws);
            checkAfterKill(*ws, figures);
            if (QTest::currentTestFailed())
                qInfo("%s", qPrintable(context));
            QVERIFY(!QTest::currentTestFailed());
            if (!ws->recover) {
                figures.add(*ws);
                ws = std::make_unique<Workstation>();
            }
        }
        figures.add(*ws);
        qInfo("%s: %d kills in %.1f s, %d recoveries through the window; %d confirmed answers and %d skipped "
              "questions reported saved, found in the answers file %d times after kills; %d lost",
              QTest::currentDataTag(), figures.kills, clock.elapsed() / 1000.0, figures.recoveries,
              figures.confirmed, figures.skipped, figures.checks, figures.lost);
        QCOMPARE(figures.lost, 0);
    }
};

QTEST_GUILESS_MAIN(KillLoopTest)
#include "tst_killloop.moc"
