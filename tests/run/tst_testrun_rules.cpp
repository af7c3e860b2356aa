// The rules of a Test run one at a time, on simulated time: the clocks and their cadences, expiry,
// the panel and late messages, saving, progress, the end of the Test and where a run starts.
#include "RunHarness.h"

#include "quiz/RunRules.h"

#include <QTest>

namespace {
const QList<int> ThreeStatements{TrueFalse, TrueFalse, TrueFalse};

void startRun(RunHarness &h, const QList<int> &types, qint32 timing, bool server, int startSlot = 1,
              bool freeNavigation = true)
{
    BuildRunTest(*h.test, types, timing, freeNavigation);
    h.client.NoServerSession = server ? 0 : 1;
    h.run.start(startSlot, server);
}

// Answer, then the panel's button (0 Validate, 1 Skip, -1 Cancel) as the window forwards them.
TestRun::PanelStep answer(RunHarness &h, int tag, bool keywordsMissing = false)
{
    h.run.answerPressed();
    const TestRun::PanelStep step = h.run.panelAnswered(tag, keywordsMissing);
    if (step == TestRun::PanelStep::Confirm || step == TestRun::PanelStep::Skip)
        h.run.close(step == TestRun::PanelStep::Confirm ? 1 : 0);
    return step;
}
} // namespace

class TestRunRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aQuestionExpiresOnTheTickPastItsLimit()
    {
        RunHarness h;
        startRun(h, ThreeStatements, 60, false);
        h.seconds(60);
        QCOMPARE(h.expiries, 0);
        QVERIFY(h.run.clockRunning());
        h.seconds(1);
        QCOMPARE(h.expiries, 1);
        QCOMPARE(h.test->States[1].ElapsedMs, 61000);
        QVERIFY(!h.run.clockRunning());
        QVERIFY(h.run.panelUp());
        QVERIFY(!h.run.stripFree());
        // The expired question waits for Validate or Skip, however long: Cancel does not close the panel.
        h.seconds(30);
        QCOMPARE(h.test->States[1].ElapsedMs, 61000);
        QCOMPARE(h.run.panelAnswered(-1, false), TestRun::PanelStep::StaysOpen);
        QCOMPARE(h.run.panelAnswered(0, true), TestRun::PanelStep::TellTimeUp);
        h.run.close(1);
        QCOMPARE(h.current(), 2);
        QVERIFY(h.run.clockRunning());
        h.seconds(1);
        QCOMPARE(h.test->States[2].ElapsedMs, 1000);
    }

    void theClockRunsOnFromQuestionToQuestion_data()
    {
        QTest::addColumn<int>("msBeforeTheChange");
        QTest::addColumn<int>("onTheFirst");
        QTest::addColumn<int>("onTheSecond");
        QTest::newRow("the change within the first second") << 700 << 0 << 3000;
        QTest::newRow("just after a tick") << 1001 << 1000 << 2000;
        QTest::newRow("quick changes in the third second") << 2300 << 2000 << 1000;
    }

    // Choosing another question neither restarts the second under way nor counts one twice.
    void theClockRunsOnFromQuestionToQuestion()
    {
        QFETCH(int, msBeforeTheChange);
        QFETCH(int, onTheFirst);
        QFETCH(int, onTheSecond);
        RunHarness h;
        startRun(h, ThreeStatements, 60, false);
        h.time.advance(msBeforeTheChange);
        h.run.enter(2);
        h.time.advance(3000 - msBeforeTheChange);
        QCOMPARE(h.test->States[1].ElapsedMs, onTheFirst);
        QCOMPARE(h.test->States[2].ElapsedMs, onTheSecond);
    }

    void cadences_data()
    {
        QTest::addColumn<qint32>("timing");
        QTest::addColumn<bool>("server");
        QTest::addColumn<int>("timesSaves");
        QTest::addColumn<int>("keepAlives");
        QTest::newRow("timed, from a server") << qint32(600) << true << 2 << 13;
        QTest::newRow("untimed, from a server: no times file") << qint32(0) << true << 0 << 13;
        QTest::newRow("timed example: neither") << qint32(600) << false << 0 << 0;
    }

    // Over 65 s: the times file every 30 s of a timed Test from a server, the keep-alive every 5 s of
    // any Test from a server.
    void cadences()
    {
        QFETCH(qint32, timing);
        QFETCH(bool, server);
        QFETCH(int, timesSaves);
        QFETCH(int, keepAlives);
        RunHarness h;
        startRun(h, ThreeStatements, timing, server);
        h.seconds(65);
        QCOMPARE(int(h.timesSaves.size()), timesSaves);
        QCOMPARE(h.keepAlives, keepAlives);
        if (timesSaves > 0) // what the clock counted up to then
            QCOMPARE(h.timesSaves.back()[1].ElapsedMs, 60000);
    }

    // The keep-alive goes on after the end, while the answers go to the server, until the window stops it.
    void theKeepAliveOutlivesTheTest()
    {
        RunHarness h;
        startRun(h, {TrueFalse}, 0, true);
        answer(h, 0);
        QCOMPARE(h.deliveries, 1);
        QVERIFY(!h.run.timesSaving());
        h.seconds(10);
        QCOMPARE(h.keepAlives, 2);
        h.run.stopKeepAlive();
        h.seconds(10);
        QCOMPARE(h.keepAlives, 2);
    }

    void theAnswerButtonWaitsTwoSecondsOnEveryQuestion()
    {
        RunHarness h;
        startRun(h, ThreeStatements, 0, false);
        h.time.advance(1999);
        QCOMPARE(h.answerDelays, 0);
        h.run.enter(2); // another question: the wait starts again
        h.time.advance(1999);
        QCOMPARE(h.answerDelays, 0);
        h.time.advance(1);
        QCOMPARE(h.answerDelays, 1);
        h.seconds(10);
        QCOMPARE(h.answerDelays, 1);
    }

    // A closing whose save failed stays closed in memory and is tried again by the student; each
    // saved closing reports the share of closed questions taken after the count.
    void progressFollowsSavedClosings()
    {
        RunHarness h;
        startRun(h, ThreeStatements, 0, true);
        h.savesFail = true;
        answer(h, 0);
        QCOMPARE(h.notSaved, 1);
        QCOMPARE(h.current(), 1);
        QVERIFY(h.progress.isEmpty());
        h.savesFail = false;
        answer(h, 1);
        QCOMPARE(int(h.client.ClosedCount), 1);
        QCOMPARE(h.test->States[1].Outcome, quint8(0)); // the later answer is the one that counts
        answer(h, 0);
        answer(h, 0);
        QCOMPARE(h.progress, (QList<int>{33, 67, 100}));
        QCOMPARE(h.deliveries, 1);
        QCOMPARE(h.saves.back().TestClosed, quint8(1));
    }

    void theExampleReportsNoProgress()
    {
        RunHarness h;
        startRun(h, ThreeStatements, 0, false);
        for (int i = 0; i < 3; ++i)
            answer(h, 0);
        QVERIFY(h.progress.isEmpty());
        QCOMPARE(h.finishes, 1);
        QCOMPARE(h.deliveries, 0);
        QCOMPARE(int(h.saves.size()), 3); // the example's answers are saved all the same
    }

    void theNextQuestionIsTheLowestOpen()
    {
        RunHarness h;
        startRun(h, {TrueFalse, TrueFalse, TrueFalse, TrueFalse, TrueFalse}, 0, false, 3);
        QCOMPARE(h.current(), 3);
        h.run.enter(4);
        answer(h, 0);
        QCOMPARE(h.current(), 1);
        answer(h, 1);
        QCOMPARE(h.current(), 2);
        QCOMPARE(h.dueSlots, (QList<int>{3, 1, 2}));
    }

    void theWholeTestRunsOut_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("example") << false;
        QTest::newRow("from a server") << true;
    }

    void theWholeTestRunsOut()
    {
        QFETCH(bool, server);
        RunHarness h;
        startRun(h, ThreeStatements, -120, server);
        answer(h, 0);
        h.seconds(59);
        QCOMPARE(h.warnings, 0);
        h.seconds(1); // 60,000 ms left
        QCOMPARE(h.warnings, 1);
        h.seconds(60);
        QCOMPARE(h.finishes, 0);
        h.seconds(1);
        QCOMPARE(h.finishes, 1);
        QCOMPARE(h.deliveries, server ? 1 : 0);
        QCOMPARE(int(h.saves.size()), server ? 2 : 1);
        QCOMPARE(int(h.client.TestClosed), server ? 1 : 0);
        for (int slot = 1; slot <= 3; ++slot)
            QCOMPARE(int(h.test->States[slot].Closed), server || slot == 1 ? 1 : 0);
        QCOMPARE(h.test->States[2].Outcome, quint8(0));
        QCOMPARE(h.test->Result.SkippedCount, 2);
        QVERIFY(!h.run.questionOpen());
        QVERIFY(!h.run.answerPressed());
        h.seconds(60);
        QCOMPARE(h.finishes, 1);
        QCOMPARE(h.deliveries, server ? 1 : 0);
    }

    // The warning is said once a session: a second timed run does not repeat it.
    void theLastMinuteIsWarnedOnce()
    {
        RunHarness h;
        startRun(h, ThreeStatements, -61, false);
        h.seconds(1);
        QCOMPARE(h.warnings, 1);
        startRun(h, ThreeStatements, -61, false);
        h.seconds(1);
        QCOMPARE(h.warnings, 1);
    }

    // Thresholds of the time left are told once each as they are passed, never every second; one that
    // lies beyond the limit itself is never told.
    void timeNoticesArePassedOnce_data()
    {
        QTest::addColumn<qint32>("timing");
        QTest::addColumn<QList<int>>("kinds"); // TimeNotice values in the order they come
        QTest::addColumn<QList<int>>("at");    // the seconds used when each came
        const auto kind = [](TimeNotice n) { return int(n); };
        QTest::newRow("question of 60 s: its last fifth")
            << 60 << QList<int>{kind(TimeNotice::QuestionEnding)} << QList<int>{48};
        QTest::newRow("question of 20 s: its last 10 s")
            << 20 << QList<int>{kind(TimeNotice::QuestionEnding)} << QList<int>{10};
        QTest::newRow("question of 10 s: warned from the start") << 10 << QList<int>{} << QList<int>{};
        QTest::newRow("Test of 10 min: five minutes, one minute")
            << -600 << QList<int>{kind(TimeNotice::FiveMinutes), kind(TimeNotice::OneMinute)}
            << QList<int>{300, 540};
        QTest::newRow("Test of 200 s: one minute only")
            << -200 << QList<int>{kind(TimeNotice::OneMinute)} << QList<int>{140};
        QTest::newRow("Test of 60 s: none") << -60 << QList<int>{} << QList<int>{};
    }

    void timeNoticesArePassedOnce()
    {
        QFETCH(qint32, timing);
        QFETCH(QList<int>, kinds);
        QFETCH(QList<int>, at);
        RunHarness h;
        startRun(h, ThreeStatements, timing, false);
        h.seconds(std::abs(timing) + 1);
        QList<int> gotKinds;
        QList<int> gotAt;
        for (const auto &[notice, seconds] : h.notices) {
            gotKinds << int(notice);
            gotAt << seconds;
        }
        QCOMPARE(gotKinds, kinds);
        QCOMPARE(gotAt, at);
    }

    void theQuestionWarningStartsAtItsLastFifthOrTenSeconds_data()
    {
        QTest::addColumn<qint32>("limitMs");
        QTest::addColumn<qint32>("firstWarnedElapsedMs");
        QTest::newRow("one minute") << 60000 << 48000;
        QTest::newRow("five minutes") << 300000 << 240000;
        QTest::newRow("thirty seconds") << 30000 << 20000;
        QTest::newRow("eight seconds") << 8000 << 0;
    }

    void theQuestionWarningStartsAtItsLastFifthOrTenSeconds()
    {
        QFETCH(qint32, limitMs);
        QFETCH(qint32, firstWarnedElapsedMs);
        QuestionState entry;
        entry.LimitMs = limitMs;
        entry.ElapsedMs = firstWarnedElapsedMs;
        QVERIFY(InQuestionWarning(entry));
        entry.ElapsedMs -= 1000;
        QCOMPARE(InQuestionWarning(entry), firstWarnedElapsedMs == 0);
    }

    // The whole Test ran out but its answers cannot be saved: one attempt a second, each once the
    // student has closed the notice of the one before.
    void anExpiryThatCannotBeSavedIsTriedAgain()
    {
        RunHarness h;
        startRun(h, ThreeStatements, -3, true);
        h.savesFail = true;
        h.seconds(4);
        QCOMPARE(h.notSaved, 1);
        h.seconds(5);
        QCOMPARE(h.notSaved, 1);
        h.run.saveNoticeClosed();
        h.seconds(1);
        QCOMPARE(h.notSaved, 2);
        h.savesFail = false;
        h.run.saveNoticeClosed();
        QCOMPARE(h.deliveries, 0);
        h.seconds(1);
        QCOMPARE(h.deliveries, 1);
        QCOMPARE(h.saves.back().TestClosed, quint8(1));
        h.run.saveNoticeClosed(); // a late notice starts nothing again
        QVERIFY(!h.run.clockRunning());
    }

    void whereARunStarts_data()
    {
        QTest::addColumn<int>("startSlot");
        QTest::addColumn<QList<int>>("closed");
        QTest::addColumn<int>("first");
        QTest::newRow("at the slot asked") << 2 << QList<int>{1} << 2;
        QTest::newRow("a slot outside the Test: the lowest open") << 0 << QList<int>{1, 2} << 3;
        QTest::newRow("past the last slot") << 9 << QList<int>{} << 1;
        QTest::newRow("none open") << 0 << QList<int>{1, 2, 3} << 0;
    }

    void whereARunStarts()
    {
        QFETCH(int, startSlot);
        QFETCH(QList<int>, closed);
        QFETCH(int, first);
        RunHarness h;
        BuildRunTest(*h.test, ThreeStatements, 0, true);
        for (int slot : closed)
            h.test->States[slot].Closed = 1;
        h.client.NoServerSession = 0;
        h.run.start(startSlot, true);
        QCOMPARE(h.current(), first);
        QCOMPARE(int(h.client.ClosedCount), int(closed.size()));
        QCOMPARE(h.finishes, first == 0 ? 1 : 0);
        QCOMPARE(h.deliveries, first == 0 ? 1 : 0);
        QCOMPARE(int(h.saves.size()), first == 0 ? 1 : 0);
        if (first == 0)
            QCOMPARE(h.saves.back().TestClosed, quint8(1));
    }

    void aLateMessageAnswer_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<bool>("stillOn");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("ticks within the limit") << QStringLiteral("ticks") << true;
        QTest::newRow("the question's time ran out") << QStringLiteral("expiry") << false;
        QTest::newRow("another question shown, then this one again") << QStringLiteral("away") << false;
        QTest::newRow("the question was closed") << QStringLiteral("closed") << false;
        QTest::newRow("the Test ended") << QStringLiteral("end") << false;
    }

    // A message about a question counts only for the showing it was opened on, while that stays open.
    void aLateMessageAnswer()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, stillOn);
        RunHarness h;
        startRun(h, {Completion, TrueFalse}, 10, true);
        QCOMPARE(answer(h, 0, true), TestRun::PanelStep::AskMissingKeywords);
        const TestRun::Ticket ticket = h.run.messageOpened();
        QVERIFY(!h.run.stripFree());
        if (meanwhile == QLatin1String("ticks"))
            h.seconds(10);
        else if (meanwhile == QLatin1String("expiry"))
            h.seconds(11);
        if (meanwhile == QLatin1String("away")) {
            h.run.enter(2);
            h.run.enter(1);
        } else if (meanwhile == QLatin1String("closed")) {
            h.run.close(0);
        } else if (meanwhile == QLatin1String("end")) {
            h.run.close(0);
            h.run.close(0);
        }
        QCOMPARE(h.run.messageAnswered(ticket), stillOn);
        QVERIFY(h.run.stripFree() || h.run.panelUp());
    }

    // Under whole-Test timing a question has no time of its own to run out.
    void answerUnderWholeTestTimingIsNeverExpired()
    {
        RunHarness h;
        startRun(h, ThreeStatements, -600, false);
        h.seconds(300);
        QVERIFY(h.run.answerPressed());
        QCOMPARE(int(h.client.CurrentExpired), 0);
        QCOMPARE(h.run.panelAnswered(-1, false), TestRun::PanelStep::Nothing);
    }
};

QTEST_GUILESS_MAIN(TestRunRulesTest)
#include "tst_testrun_rules.moc"
