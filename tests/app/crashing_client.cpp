// The client in the middle of a Test, to be killed: in the data folder of XDG_DATA_HOME it takes the
// Test under CrashCode to its third question, says "ready" and waits (at most a minute) for the
// SIGKILL of the test that started it.
#include "RecoveryRun.h"

#include "ScreenLooks.h"
#include "ScriptedDialogs.h"
#include "StartUp.h"
#include "TFormDomControls.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

class CrashingClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void runUntilKilled()
    {
        initScreenResources();
        qApp->setStyleSheet(screenStyleSheet());
        PrepareWorkstation(QApplication::applicationFilePath());
        ScriptedDialogs dialogs;
        TFormDom w(dialogs);
        w.show();
        runUntilTheCrash(w);
        std::puts("ready");
        std::fflush(stdout);
        QVERIFY(!QTest::qWaitFor([] { return false; }, 60000));
    }
};

QTEST_MAIN(CrashingClient)
#include "crashing_client.moc"
