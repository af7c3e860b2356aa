// The classroom session's decisions after every order of events the link can report: what the student
// may press, and what closing the window takes.
#include "run/ClassroomState.h"

#include <QTest>

namespace {

// Plays events named by words: connecting, connected, ready, lost, request, test (the request brought a
// Test), notest (it ended without), running (a recovered Test), deliver, delivered, ask, answered.
ClassroomState play(const QString &events)
{
    // Each call starts from a fresh state. The results of requestStarted and linkLost are dropped
    // here, so a test that needs them plays the events before and makes the last call itself.
    ClassroomState s;
    // An empty string plays nothing and gives the initial state; a misspelled word ends the
    // program at qFatal, so it cannot pass as an event without effect.
    for (const QString &e : events.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (e == QLatin1String("connecting"))
            s.connecting();
        else if (e == QLatin1String("connected"))
            s.connectionShown(true, false);
        else if (e == QLatin1String("ready"))
            s.connectionShown(true, true);
        else if (e == QLatin1String("down"))
            s.connectionShown(false, false);
        else if (e == QLatin1String("lost"))
            s.linkLost();
        else if (e == QLatin1String("request"))
            s.requestStarted();
        else if (e == QLatin1String("test"))
            s.requestEnded(true);
        else if (e == QLatin1String("notest"))
            s.requestEnded(false);
        else if (e == QLatin1String("running"))
            s.testRunning();
        else if (e == QLatin1String("deliver"))
            s.deliveryStarted();
        else if (e == QLatin1String("delivered"))
            s.deliveryEnded(true);
        else if (e == QLatin1String("undelivered"))
            s.deliveryEnded(false);
        else if (e == QLatin1String("ask"))
            s.leaveAsked();
        else if (e == QLatin1String("answered"))
            s.leaveAnswered();
        else
            qFatal("unknown event %s", qPrintable(e));
    }
    return s;
}

} // namespace

// The table checks the phase and the three decisions after a whole sequence of events; the other
// tests check what single calls return, which tells the caller whether it has to act.
class TestClassroomState : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decisions_data();
    void decisions();
    void aSecondRequestIsRefused();
    void linkLostIsReopenedOnlyBeforeATest();
    void closingWithoutSessionOrWithLeave();
};

void TestClassroomState::decisions_data()
{
    // Phase and close step are held as int, so decisions() casts the state's values before it
    // compares them.
    QTest::addColumn<QString>("events");
    QTest::addColumn<int>("phase");
    QTest::addColumn<bool>("request");
    QTest::addColumn<bool>("tools");
    QTest::addColumn<int>("close");

    const int now = int(CloseStep::CloseNow), leave = int(CloseStep::AskLeave),
              cancel = int(CloseStep::CancelRequest), wait = int(CloseStep::WaitForDelivery),
              asking = int(CloseStep::AlreadyAsking);
    using P = ClassroomPhase;
    // With no link up there is no server to ask for leave, so the window closes at once.
    QTest::newRow("connecting") << "connecting" << int(P::Connecting) << false << false << now;
    QTest::newRow("connected, no Test")
        << "connecting connected" << int(P::Connected) << false << true << leave;
    // A request needs a Test available, while the tools are allowed in both idle phases, Connected
    // and TestAvailable.
    QTest::newRow("Test available") << "connecting ready" << int(P::TestAvailable) << true << true << leave;
    QTest::newRow("request pending") << "connecting ready request" << int(P::Requesting) << false << false
                                     << cancel;
    QTest::newRow("Test running") << "connecting ready request test" << int(P::Running) << false << false
                                  << leave;
    // Back to TestAvailable and not to Connected, so the student can ask again without a new
    // report from the link.
    QTest::newRow("request ended with a notice")
        << "connecting ready request notest" << int(P::TestAvailable) << true << true << leave;
    // The order matters: the loss moves the phase to Connecting first, and the request's end that
    // comes after it must not bring TestAvailable back over a closed link.
    QTest::newRow("request failed and closed the link")
        << "connecting ready request lost notest" << int(P::Connecting) << false << false << now;
    QTest::newRow("link lost while polling")
        << "connecting connected down" << int(P::Connecting) << false << false << now;
    QTest::newRow("link back with a Test")
        << "connecting connected down ready" << int(P::TestAvailable) << true << true << leave;
    // The loss leaves the Test running and changes only what closing takes: leave can no longer be
    // asked, so AskLeave becomes CloseNow.
    QTest::newRow("server gone during the Test")
        << "connecting ready request test lost" << int(P::Running) << false << false << now;
    QTest::newRow("delivering") << "connecting ready request test deliver" << int(P::Delivering) << false
                                << false << wait;
    QTest::newRow("delivered") << "connecting ready request test deliver delivered" << int(P::Delivered)
                               << false << false << leave;
    // No loss is played here; the failed delivery by itself makes the state treat the server as
    // gone.
    QTest::newRow("not delivered, server gone")
        << "connecting ready request test deliver undelivered" << int(P::Delivered) << false << false << now;
    // A recovered Test reaches Running without a request, straight from Connected.
    QTest::newRow("recovered Test resumed")
        << "connecting connected running" << int(P::Running) << false << false << leave;
    // A second attempt to close while the question is open gets AlreadyAsking, so it is not asked
    // twice; the answer, in the next row, clears that.
    QTest::newRow("leave being asked")
        << "connecting ready request test ask" << int(P::Running) << false << false << asking;
    QTest::newRow("leave answered") << "connecting ready request test ask answered" << int(P::Running)
                                    << false << false << leave;
    // The report would mean TestAvailable before a Test. During one it must not move the phase, or
    // the student could request another Test over the running one.
    QTest::newRow("a late connection report during the Test")
        << "connecting ready request test ready" << int(P::Running) << false << false << leave;
}

void TestClassroomState::decisions()
{
    QFETCH(QString, events);
    QFETCH(int, phase);
    QFETCH(bool, request);
    QFETCH(bool, tools);
    QFETCH(int, close);
    const ClassroomState s = play(events);
    QCOMPARE(int(s.phase()), phase);
    QCOMPARE(s.requestAllowed(), request);
    QCOMPARE(s.toolsAllowed(), tools);
    // The arguments stand for a session that exists and a leave not yet given; the last test
    // covers the other values.
    QCOMPARE(int(s.closeStep(true, false)), close);
}

void TestClassroomState::aSecondRequestIsRefused()
{
    // requestStarted says whether the request may go out: yes from TestAvailable, no while one is
    // pending, and no again once a Test runs.
    ClassroomState s = play(QStringLiteral("connecting ready"));
    QVERIFY(s.requestStarted());
    QVERIFY(!s.requestStarted());
    s.requestEnded(true);
    QVERIFY(!s.requestStarted());
    // A second result of a request that is not pending starts nothing.
    s.requestEnded(false);
    QCOMPARE(s.phase(), ClassroomPhase::Running);
}

// A new connection is asked for only when none is under way: while connecting or polling, the
// connection's own operation opens it again.
void TestClassroomState::linkLostIsReopenedOnlyBeforeATest()
{
    // Both sequences end in Connecting and linkLost returns false, so the caller opens nothing and
    // no second connection competes with the one under way.
    for (const char *polling : {"connecting", "connecting connected"}) {
        ClassroomState s = play(QString::fromLatin1(polling));
        QVERIFY2(!s.linkLost(), polling);
        QCOMPARE(s.phase(), ClassroomPhase::Connecting);
    }
    // From TestAvailable on, no operation is left that would reopen the link, so true tells the
    // caller to start one.
    for (const char *before : {"connecting ready", "connecting ready request"}) {
        ClassroomState s = play(QString::fromLatin1(before));
        QVERIFY2(s.linkLost(), before);
        QCOMPARE(s.phase(), ClassroomPhase::Connecting);
    }
    // Once a Test has arrived the loss must not disturb it: the phase is read before the call and
    // compared after it, and only linkUp changes.
    for (const char *during : {"connecting ready request test", "connecting ready request test deliver",
                               "connecting ready request test deliver delivered"}) {
        ClassroomState s = play(QString::fromLatin1(during));
        const ClassroomPhase phase = s.phase();
        QVERIFY2(!s.linkLost(), during);
        QCOMPARE(s.phase(), phase);
        QVERIFY(!s.linkUp());
    }
}

void TestClassroomState::closingWithoutSessionOrWithLeave()
{
    // Requesting is chosen because closeStep(true, false) gives CancelRequest there: CloseNow in
    // both checks shows that a missing session, or a leave already given, goes before the phase.
    const ClassroomState s = play(QStringLiteral("connecting ready request"));
    QCOMPARE(s.closeStep(false, false), CloseStep::CloseNow);
    QCOMPARE(s.closeStep(true, true), CloseStep::CloseNow);
}

// No window is needed, as the state is driven by calls alone.
QTEST_GUILESS_MAIN(TestClassroomState)
#include "tst_classroomstate.moc"
