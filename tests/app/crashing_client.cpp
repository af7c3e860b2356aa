// The client in the middle of a Test, to be killed: in the data folder of XDG_DATA_HOME it takes the
// Test under CrashCode to its third question, says "ready" and waits (at most a minute) for the
// SIGKILL of the test that started it. With VQ_CRASH_FROM_SERVER set, it first receives the Test
// from the teacher's server on 127.0.0.1 through local access, as "rossi mario".
#include "ClientInProcess.h"
#include "LocalRoad.h"
#include "RecoveryRun.h"

#include <QtTest>

#include <cstdio>

class CrashingClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runUntilKilled()
    {
        ClientInProcess client;
        TFormDom &w = client.window;
        ScriptedDialogs &dialogs = client.dialogs;
        if (qEnvironmentVariableIsSet("VQ_CRASH_FROM_SERVER")) {
            SimRunTimers &time =
                simulateRunTime(w, crashPointIntervals()); // moved on only by runToTheCrashPoint
            accessLocalServer(w, dialogs);
            requestTestAs(w, dialogs, QStringLiteral("rossi mario"));
            QCOMPARE(Client().TestCode, CrashCode);
            runToTheCrashPoint(w, time);
        } else {
            runUntilTheCrash(w);
        }
        std::puts("ready");
        std::fflush(stdout);
        QVERIFY(!QTest::qWaitFor([] { return false; }, 60000));
    }
};

QTEST_MAIN(CrashingClient)
#include "crashing_client.moc"
