/*
 * Checks the rules that steer a running Test: which question comes next, when time is up, and how
 * time and progress are shown. The rules work on plain values and on QuestionStates, where slot 0
 * holds the time of the whole Test and the questions start at slot 1. Time moves on by calls of
 * AccountSecond, one second each, so no case has to wait.
 */
#include "quiz/RunRules.h"

#include <QtTest>

class RunRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextOpenSlotIsTheLowest()
    {
        QuestionStates s{};
        for (int i : {2, 3, 4})
            s[i].Closed = 1;
        QCOMPARE(NextOpenSlot(s, 5), 1); // confirming slot 3 with 1 and 5 open goes back to 1
        s[1].Closed = 1;
        QCOMPARE(NextOpenSlot(s, 5), 5);
        s[5].Closed = 1;
        // Questions are numbered from 1, which leaves 0 free to say that no slot is open.
        QCOMPARE(NextOpenSlot(s, 5), 0);
        QCOMPARE(NextOpenSlot(s, 0), 0);
    }

    void perQuestionExpiry()
    {
        QuestionStates s{};
        s[2].LimitMs = 60000;
        const Timing perQuestion{true, false, 0, 30};
        // The limit itself is still within time: after 60 ticks the slot stands at exactly 60,000
        // ms and has not expired. The limit comes from the slot, not from the 30 in the timing.
        for (int second = 1; second <= 60; ++second)
            QVERIFY2(!AccountSecond(s, perQuestion, 2).Expired, qPrintable(QString::number(second)));
        QCOMPARE(s[2].ElapsedMs, 60000);
        QVERIFY(AccountSecond(s, perQuestion, 2).Expired); // 61,000 ms
        QCOMPARE(s[0].ElapsedMs, 0);
    }

    void wholeTestLastMinute()
    {
        QuestionStates s{};
        s[0].LimitMs = 1800000;
        const Timing whole{true, true, 1800, 0};
        int warnedAt = -1;
        // Stops at the first warning, which is due at tick 1740, when 1,800,000 - 1,740,000 leaves
        // 60,000 ms. Without a warning the loop ends after 1800 ticks and warnedAt stays -1.
        for (int tick = 1; tick <= 1800 && warnedAt < 0; ++tick)
            if (AccountSecond(s, whole, 4).LastMinute)
                warnedAt = s[0].ElapsedMs;
        QCOMPARE(warnedAt, 1740000);
        QCOMPARE(s[4].ElapsedMs, 0); // the question's own time is left alone
    }

    void timeLeftClock_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("wholeTest");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole Test after one tick") << 1000 << 1800000 << true << "0:29:59";
        QTest::newRow("whole Test, 61 s used") << 61000 << 1800000 << true << "0:28:59";
        QTest::newRow("question after one tick") << 1000 << 90000 << false << "01:29";
        QTest::newRow("question, 30 s used") << 30000 << 90000 << false << "01:00";
        QTest::newRow("two hours") << 0 << 7200000 << true << "2:00:00";
        // 3,660 s is 1:01:00, but the clock of a question has only minutes and seconds, so 01:00
        // remains.
        QTest::newRow("question of an hour drops the hours") << 0 << 3660000 << false << "01:00";
        // 1,000 ms too many are shown as 00:01 with no sign, so the text alone doesn't tell time
        // left from overrun.
        QTest::newRow("over time shows the overrun") << 61000 << 60000 << false << "00:01";
        QTest::newRow("part of a second is cut") << 500 << 60000 << false << "00:59";
    }

    void timeLeftClock()
    {
        QFETCH(int, elapsed);
        QFETCH(int, limit);
        QFETCH(bool, wholeTest);
        QTEST(TimeLeftClock({0, 0, elapsed, limit}, wholeTest), "text");
    }

    void splitsSeconds()
    {
        // The sign is dropped: 3725 is 3600 + 2 * 60 + 5.
        const HoursMinutesSeconds t = SplitSeconds(-3725);
        QCOMPARE(int(t.Hours), 1);
        QCOMPARE(int(t.Minutes), 2);
        QCOMPARE(int(t.Seconds), 5);
        // The hours are kept in eight bits and wrap around, so 300 hours come out as 44.
        QCOMPARE(int(SplitSeconds(300 * 3600).Hours), 300 % 256);
    }

    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Rounding halves up would turn
    // 2.5 into 3 and fail the third row.
    void barValueRoundsHalvesToEven_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("value");
        QTest::newRow("0") << 0 << 60000 << 0;
        QTest::newRow("half of a step down") << 5 << 1000 << 0;  // 0.5 -> 0
        QTest::newRow("one and a half up") << 15 << 1000 << 2;   // 1.5 -> 2
        QTest::newRow("two and a half down") << 25 << 1000 << 2; // 2.5 -> 2
        QTest::newRow("full") << 60000 << 60000 << 100;
        QTest::newRow("over the limit stays full") << 61000 << 60000 << 100;
        // A limit of 0 gives a full bar rather than a division by zero.
        QTest::newRow("no time at all") << 0 << 0 << 100;
    }

    void barValueRoundsHalvesToEven()
    {
        QFETCH(int, elapsed);
        QFETCH(int, limit);
        QTEST(TimeBarValue({0, 0, elapsed, limit}, 100), "value");
    }

    void progress()
    {
        QCOMPARE(ProgressPercent(1, 3), 33);
        QCOMPARE(ProgressPercent(2, 3), 67);
        // No questions at all gives 0, unlike the time bar, which is full for a limit of 0.
        QCOMPARE(ProgressPercent(0, 0), 0);
    }
};

QTEST_GUILESS_MAIN(RunRulesTest)
#include "tst_runrules.moc"
