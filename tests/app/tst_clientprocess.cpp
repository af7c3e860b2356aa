// The real VeltClient executable, as the run script starts it: it must come up on the offscreen
// platform with a fresh home folder.
#include "app/RunClient.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// No server and no scripted dialog take part here; the two tests check the built program from the
// outside, one by running it and one by reading the script that starts it.
class ClientProcessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsItsWindowWithAFreshHome()
    {
        QTemporaryDir home;
        // The child gets the whole system environment with six entries replaced, so it still has
        // PATH and the library paths it may need to start.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        // QTemporaryDir makes its folder for the owner alone on Unix, as Qt expects of a runtime
        // folder.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Asks the client to end by itself once its window is up; without that the wait below
        // would use up its 90 s.
        environment.insert(QStringLiteral("VELTCLIENT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));

        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(QStringLiteral(VQ_CLIENT_EXECUTABLE), {});
        QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
        // After a timeout the process is killed and waited for again, so that no QProcess is
        // destroyed while its program still runs.
        if (!client.waitForFinished(90000)) {
            client.kill();
            client.waitForFinished();
            QFAIL("the client did not show its window and end within 90 s");
        }
        const QString output = QString::fromLocal8Bit(client.readAllStandardOutput());
        // The exit status comes first because the exit code means nothing after a crash.
        QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(client.readAllStandardError())));
        QVERIFY2(output.contains(QLatin1String(WindowShownMarker)), qPrintable(output));
        // It made its data folder in the home it was given, with the example Tests.
        const QDir work(home.filePath(QStringLiteral("data/Veltro CL/Work")));
        QVERIFY(!work.entryList(QDir::Files).isEmpty());
    }

    // The run script starts the executable this test starts.
    void isTheExecutableTheRunScriptStarts()
    {
        QFile script(QStringLiteral(VQ_SOURCE_DIR "/scripts/build-and-run.sh"));
        QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
        // MultilineOption lets ^ match at the start of each line, so the exec line may stand
        // anywhere in the script; \S+ ends at the first blank and leaves the arguments out.
        const QRegularExpressionMatch exec =
            QRegularExpression(QStringLiteral("^exec (\\S+)"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(script.readAll()));
        QVERIFY(exec.hasMatch());
        // Compares paths relative to the build folder, wherever that is: with /tmp/b and
        // /tmp/b/app/X the script must start build/app/X.
        const QString inBuild =
            QDir(QStringLiteral(VQ_BUILD_DIR)).relativeFilePath(QStringLiteral(VQ_CLIENT_EXECUTABLE));
        QCOMPARE(exec.captured(1), QStringLiteral("build/") + inBuild);
    }
};

QTEST_GUILESS_MAIN(ClientProcessTest)
#include "tst_clientprocess.moc"
