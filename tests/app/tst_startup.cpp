/*
 * Runs the client's start-up in the test's own process and checks what it returns, shows and
 * leaves on disk. Each test points the data home at a temporary place and clears the shared client
 * state, so the paths are worked out anew. RunClient gets scripted dialogs and a function called
 * with the window once shown, through which a test sees the window and ends the run. The last test
 * leaves RunClient out and saves answers under a lowered file size limit.
 */
#include "app/RunClient.h"
#include "app/StartUp.h"
#include "quiz/AnswerFiles.h"
#include "shell/ClientState.h"
#include "shell/InstanceGuard.h"
#include "shell/Placeholders.h"
#include "shell/ScriptedDialogs.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <sys/resource.h>

class StartUpTest : public QObject
{
    Q_OBJECT

    static void useDataHome(const QString &path)
    {
        // Must come before the paths are worked out, as the data folder is found through this
        // variable.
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
        // The test itself plays the first instance and holds the guard until it returns.
        InstanceGuard running(Client().DataFolder);
        QCOMPARE(running.acquire(), InstanceGuard::Outcome::Acquired);

        // Forgets the language in memory, so the Italian message can only come from the saved
        // file.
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
            const auto *access = window.findChild<QWidget *>(QStringLiteral("PanelAccess"));
            accessShown = access && access->isVisible();
            // Quitting at once would be lost, as the event loop may not run yet. The zero timer
            // fires once it does.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        });
        QCOMPARE(status, 0);
        QVERIFY(accessShown);
        QCOMPARE(dialogs.messages.size(), 1);
        // Only the beginning is compared, since the path is filled in further on.
        QVERIFY(dialogs.messages[0].text.startsWith(TxtDataFolderNotWritable.left(30)));
        QVERIFY(dialogs.messages[0].text.contains(blocker.fileName()));
    }

    // Under a file size limit (ulimit -f) saving the answers fails, and says so, instead of ending the
    // client with SIGXFSZ; the answers saved before stay whole.
    void survivesTheFileSizeLimit()
    {
        QTemporaryDir home;
        useDataHome(home.path());
        PrepareWorkstation(QApplication::applicationFilePath());
        const QString path = Client().WorkFolder + QStringLiteral("limited.vqry");
        AnswerFileHeader header;
        header.StudentName = QStringLiteral("Before");
        auto answers = std::make_unique<AnswerModel>();
        auto states = std::make_unique<QuestionStates>();
        ResetAnswerModel(*answers, *states);
        QVERIFY(SaveAnswers(path, header, *answers, *states));
        const QByteArray before = readAll(path);

        rlimit saved = {};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again.
        rlimit limited = saved;
        // Half the smallest answers file, so no complete one fits.
        limited.rlim_cur = MinAnswersFileSize / 2;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        header.StudentName = QStringLiteral("After");
        // Kept and checked later: a failed check here would return with the limit still in force.
        const bool savedUnderLimit = SaveAnswers(path, header, *answers, *states);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(!savedUnderLimit);
        QCOMPARE(readAll(path), before);
    }

private:
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(StartUpTest)
#include "tst_startup.moc"
