#include "ClientState.h"
#include "InstanceGuard.h"
#include "Placeholders.h"
#include "RunClient.h"
#include "ScriptedDialogs.h"
#include "SettingsFiles.h"
#include "StartUp.h"
#include "TFormDom.h"
#include "TFormDomControls.h"
#include "Texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class StartUpTest : public QObject
{
    Q_OBJECT

    static void useDataHome(const QString &path)
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
        Client() = ClientState{};
    }

private Q_SLOTS:
    void refusesASecondInstanceInTheSavedLanguage()
    {
        QTemporaryDir home;
        useDataHome(home.path());
        PrepareWorkstation(QApplication::applicationFilePath());
        QVERIFY(WriteLanguageFile(Client().LangFilePath, 1));
        InstanceGuard running(Client().DataFolder);
        QCOMPARE(running.acquire(), InstanceGuard::Outcome::Acquired);

        Client() = ClientState{};
        ScriptedDialogs dialogs;
        bool windowShown = false;
        const int status = RunClient(*qApp, dialogs, [&windowShown](QWidget &) { windowShown = true; });
        QCOMPARE(status, 1);
        QVERIFY(!windowShown);
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].kind, Dialogs::Kind::Error);
        QCOMPARE(dialogs.messages[0].text, QString::fromUtf8("Veltro Quizmark CLIENT è già in esecuzione."));
    }

    void reachesTheAccessScreenWithoutADataFolder()
    {
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        useDataHome(blocker.fileName()); // the data folder would have to live inside a file

        ScriptedDialogs dialogs;
        bool accessShown = false;
        const int status = RunClient(*qApp, dialogs, [&accessShown](QWidget &window) {
            accessShown = static_cast<TFormDom &>(window).controls().PanelAccess->isVisible();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        QCOMPARE(status, 0);
        QVERIFY(accessShown);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY(dialogs.messages[0].text.startsWith(TxtDataFolderNotWritable.left(30)));
        QVERIFY(dialogs.messages[0].text.contains(blocker.fileName()));
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
