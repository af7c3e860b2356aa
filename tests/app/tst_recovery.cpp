// Recovering a Test by its code through the window: the typed code, Cancel at every question, a
// completed Test sent again, a timed Test finished after the client went down in the middle of it,
// and the ends of the other branches. The server stands in through the window's signals.
#include "RecoveryRun.h"
#include "support/WindowFixture.h"

#include "quiz/AnswerFiles.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString &Code = CrashCode;
const QString &Student = RecoveryStudent;
const QString &Marker = TimingMarker;

// An answers file of the Test: the given slots closed and confirmed with the answer (1 TRUE, 0
// FALSE), elapsed 5 s each.
QByteArray answersWith(QList<int> closed, bool testClosed, const QString &student = Student,
                       quint8 answer = 1)
{
    auto answers = std::make_unique<AnswerModel>();
    auto states = std::make_unique<QuestionStates>();
    ResetAnswerModel(*answers, *states);
    for (int slot : closed) {
        (*states)[slot] = {1, 1, 5000, 60000};
        answers->TrueFalseAnswers[slot - 1] = answer;
    }
    const AnswerFileHeader header{
        quint8(testClosed ? 1 : 0), quint8(testClosed ? 0 : 1), QStringLiteral("01/12/26 10:00"), 0, student,
        Client().ClientId};
    return SerializeAnswers(header, *answers, *states);
}

enum class Files { TestOnly, Partial, Completed, AllClosedNotMarked, Unreadable, Nothing };

} // namespace

class RecoveryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    SimRunTimers *time = nullptr;

    // A new window over the data folder, its run on simulated time.
    TFormDom &startWindow()
    {
        TFormDom &w = f->start();
        time = &simulateRunTime(w);
        return w;
    }

    void putFiles(const QString &code, Files files)
    {
        if (files == Files::Nothing)
            return;
        writeFile(workFile(code, ".vqty"), WriteTestFile(*timedTest()));
        const QString answers = workFile(code, ".vqry");
        if (files == Files::Partial)
            writeFile(answers, answersWith({1, 2}, false));
        else if (files == Files::Completed)
            writeFile(answers, answersWith({1, 2, 3, 4}, true, Student + QLatin1Char(' ') + Marker));
        else if (files == Files::AllClosedNotMarked)
            writeFile(answers, answersWith({1, 2, 3, 4}, false));
        else if (files == Files::Unreadable)
            // Cut in the sequence answers: the states and true/false answers before are read.
            writeFile(answers, answersWith({1, 2}, false, Student, 0).left(5000));
    }

    // The recovery as the student goes through it: the introduction, the code, then the branch's
    // question with the button given, and the name when one is asked.
    void recover(const QString &typed, Dialogs::Button answer = Dialogs::Ok, const QString &name = {})
    {
        f->dialogs.answerMessage(Dialogs::Ok);
        f->dialogs.answerInput(typed);
        f->dialogs.answerMessage(answer);
        if (!name.isEmpty())
            f->dialogs.answerInput(name);
        f->window->ButtonRiinviaClick();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<WindowFixture>();
        startWindow();
    }
    void cleanup() { f.reset(); }

    void typedCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code"); // the Test asked about; empty when refused
        QTest::newRow("upper case") << "0A1B2C3D" << Code;
        QTest::newRow("lower case") << "0a1b2c3d" << Code;
        QTest::newRow("blanks around") << "  0a1B2c3D\t " << Code;
        QTest::newRow("trailing blank") << "0A1B2C3D " << Code;
        QTest::newRow("7 characters") << "0A1B2C3" << QString();
        QTest::newRow("leading blank and 7 characters") << " 0A1B2C3" << QString();
        QTest::newRow("9 characters") << "0A1B2C3D4" << QString();
        QTest::newRow("blank inside") << "0A1B 2C3D" << QString();
        QTest::newRow("letter past F") << "0A1B2C3G" << QString();
        QTest::newRow("path separators") << "../../ab" << QString();
        QTest::newRow("slash") << "0A1B/C3D" << QString();
        QTest::newRow("dot") << "0A1B.C3D" << QString();
    }

    void typedCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        putFiles(Code, Files::TestOnly);
        const auto before = workFolderImage();
        recover(typed, Dialogs::Cancel);
        QCOMPARE(f->dialogs.inputTitles, QStringList{TxtCodePromptTitle});
        QCOMPARE(f->dialogs.lastInitial, QStringLiteral("********"));
        QCOMPARE(f->dialogs.messages.size(), 2);
        QCOMPARE(f->dialogs.messages.last().text,
                 code.isEmpty() ? TxtTestCodeFormat : FillPlaceholders(TxtRunTestWithCode, {code}));
        QCOMPARE(Client().TestCode, code);
        QCOMPARE(workFolderImage(), before);
    }

    // Nothing typed (or the placeholder left) ends it quietly.
    void untouchedCodeEndsQuietly()
    {
        for (const QString &typed : {QString(), QStringLiteral("   "), QStringLiteral("********")}) {
            f->dialogs.messages.clear();
            recover(typed);
            QCOMPARE(f->dialogs.messages.size(), 1); // the introduction only
        }
    }

    void cancelAtEveryDialog_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("cancelAt"); // 0 introduction, 1 code, 2 branch question, 3 name
        QTest::newRow("introduction") << int(Files::Partial) << 0;
        QTest::newRow("code") << int(Files::Partial) << 1;
        QTest::newRow("never started: perform it?") << int(Files::TestOnly) << 2;
        QTest::newRow("never started: name") << int(Files::TestOnly) << 3;
        QTest::newRow("partial: finish it?") << int(Files::Partial) << 2;
        QTest::newRow("completed: resend?") << int(Files::Completed) << 2;
        QTest::newRow("unreadable: perform again?") << int(Files::Unreadable) << 2;
        QTest::newRow("unreadable: name") << int(Files::Unreadable) << 3;
        QTest::newRow("unknown code") << int(Files::Nothing) << 2;
    }

    void cancelAtEveryDialog()
    {
        QFETCH(int, files);
        QFETCH(int, cancelAt);
        putFiles(Code, Files(files));
        const auto before = workFolderImage();
        QSignalSpy restart(f->window.get(), &TFormDom::testRestartRequested);
        QSignalSpy delivery(f->window.get(), &TFormDom::answersDeliveryRequested);
        f->dialogs.answerMessage(cancelAt == 0 ? Dialogs::Cancel : Dialogs::Ok);
        if (cancelAt == 1)
            f->dialogs.cancelInput();
        else
            f->dialogs.answerInput(Code);
        f->dialogs.answerMessage(cancelAt == 2 ? Dialogs::Cancel : Dialogs::Ok);
        f->dialogs.cancelInput(); // the name
        f->window->ButtonRiinviaClick();
        if (Files(files) == Files::Nothing)
            QCOMPARE(f->dialogs.messages.last().text, FillPlaceholders(TxtTestCodeNotAvailable, {Code}));
        QCOMPARE(f->dialogs.inputTitles.size(), cancelAt == 0 ? 0 : cancelAt == 3 ? 2 : 1);
        QCOMPARE(restart.count(), 0);
        QCOMPARE(delivery.count(), 0);
        QCOMPARE(workFolderImage(), before);
    }

    // Resent: the delivery is asked again, the name shown without the timing marker, files unchanged.
    void completedTestIsResent()
    {
        putFiles(Code, Files::Completed);
        const auto before = workFolderImage();
        QSignalSpy delivery(f->window.get(), &TFormDom::answersDeliveryRequested);
        QSignalSpy restart(f->window.get(), &TFormDom::testRestartRequested);
        recover(Code);
        QCOMPARE(f->dialogs.messages.last().text,
                 FillPlaceholders(TxtRecoverCompleted,
                                  {Code, Student + QLatin1Char(' '), QStringLiteral("01/12/26 10:00")}));
        QCOMPARE(delivery.count(), 1);
        QCOMPARE(restart.count(), 0);
        QVERIFY(f->control<QWidget>("PanelEsitoInvio")->isVisible());
        QCOMPARE(f->control<QLabel>("LabelEsitoInvio")->text(), TxtSending);
        QCOMPARE(CurrentTest().Result.CorrectSingle, 4); // the result panel is this Test's
        QCOMPARE(Client().AnswersFilePath, workFile(Code, ".vqry"));
        QCOMPARE(workFolderImage(), before);
    }

    // A timed Test taken to its third question by a client process killed there (SIGKILL), then
    // finished by its code in a new window over the same data folder: it delivers the file a run
    // without the crash delivers.
    void crashedTimedTestIsFinishedAsIfUninterrupted()
    {
        const QString reference = QStringLiteral("0A1B2C3E");
        putFiles(reference, Files::TestOnly);
        putFiles(Code, Files::TestOnly);
        TFormDom &first = startWindow();
        const QByteArray uninterrupted = answersOfUninterruptedRun(first, reference);
        QVERIFY(Client().TestClosed);

        f->window.reset();
        QVERIFY(crashClientAtTheCrashPoint(QStringLiteral(CRASHING_CLIENT)));
        QCOMPARE(fileBytes(workFile(Code, ".vqhy")), QByteArray("2000\n3000\n1000\n0\n"));
        AnswerFileHeader atCrash;
        {
            auto model = std::make_unique<TestModel>();
            auto answers = std::make_unique<AnswerModel>();
            auto states = std::make_unique<QuestionStates>();
            QVERIFY(ReadAnswers(workFile(Code, ".vqry"), *model, atCrash, *answers, *states));
        }

        TFormDom &w = startWindow();
        QSignalSpy restart(&w, &TFormDom::testRestartRequested);
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        recover(QStringLiteral("0a1b2c3d"));
        QCOMPARE(f->dialogs.messages.last().text,
                 FillPlaceholders(TxtRecoverPartial, {Code, Student, atCrash.SessionStartText}));
        QCOMPARE(restart.count(), 1);
        QCOMPARE(restart.first().first().toInt(), 50);
        QVERIFY(!QuestionPageShown(w)); // nothing runs before the server's yes
        w.RestartAccepted();

        const ClientState &c = Client();
        const TestState &s = CurrentTest();
        QCOMPARE(int(c.CurrentQuestion), 3);
        QCOMPARE(int(c.ClosedCount), 2);
        QCOMPARE(c.StudentName, Student);
        QVERIFY(f->control<QWidget>("PageControlDomande")->isVisible());
        QVERIFY(w.run().timesSaving());
        QVERIFY(w.run().keepAliveRunning());
        QVERIFY(f->control<QWidget>("LabelTempo")->isVisible());
        for (int slot : {1, 2}) {
            QCOMPARE(int(s.States[slot].Closed), 1);
            QCOMPARE(int(s.States[slot].Outcome), 1);
            QCOMPARE(int(s.Answers.TrueFalseAnswers[slot - 1]), 1);
        }
        QCOMPARE(s.States[1].ElapsedMs, 2000);
        QCOMPARE(s.States[2].ElapsedMs, 3000);
        QCOMPARE(s.States[3].ElapsedMs, 1000);
        QCOMPARE(s.States[3].LimitMs, 60000);

        answerAfter(w, *time, CrashRunSeconds[2] - 1);
        answerAfter(w, *time, CrashRunSeconds[3]);
        QCOMPARE(delivery.count(), 1);
        QVERIFY(f->control<QWidget>("PanelEsitoInvio")->isVisible());
        const QByteArray recovered = fileBytes(workFile(Code, ".vqry"));
        QCOMPARE(withoutSessionStart(recovered), withoutSessionStart(uninterrupted));
    }

    // Every question closed but the Test not marked over: the hand-over ends it and delivers it.
    void everyQuestionClosedEndsAndDelivers()
    {
        putFiles(Code, Files::AllClosedNotMarked);
        TFormDom &w = *f->window;
        QSignalSpy restart(&w, &TFormDom::testRestartRequested);
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        connect(&w, &TFormDom::testRestartRequested, &w, &TFormDom::RestartAccepted, Qt::QueuedConnection);
        recover(Code);
        QCOMPARE(restart.count(), 1);
        QCOMPARE(restart.first().first().toInt(), 100);
        QTRY_COMPARE(delivery.count(), 1);
        QCOMPARE(int(Client().CurrentQuestion), 0);
        QVERIFY(f->control<QWidget>("PanelEsitoInvio")->isVisible());
        AnswerFileHeader header;
        auto model = std::make_unique<TestModel>();
        auto answers = std::make_unique<AnswerModel>();
        auto states = std::make_unique<QuestionStates>();
        QVERIFY(ReadAnswers(Client().AnswersFilePath, *model, header, *answers, *states));
        QCOMPARE(int(header.TestClosed), 1);
        QCOMPARE(answers->TrueFalseAnswers[3], quint8(1));
    }

    // Never started: from the first question for the name typed, with the times file's elapsed times
    // when there is one, else with every question's full time; the marker selects the other timing.
    void neverStartedTestStartsFromTheBeginning_data()
    {
        QTest::addColumn<QByteArray>("times");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint32>("elapsed");
        QTest::addColumn<qint32>("limit");
        QTest::newRow("times file") << QByteArray("4000\n0\n0\n0\n") << "verdi anna" << 4000 << 60000;
        QTest::newRow("no times file") << QByteArray() << "verdi anna" << 0 << 60000;
        QTest::newRow("alternative timing") << QByteArray() << "verdi anna dsa" << 0 << 90000;
    }

    void neverStartedTestStartsFromTheBeginning()
    {
        QFETCH(QByteArray, times);
        QFETCH(QString, name);
        QFETCH(qint32, elapsed);
        QFETCH(qint32, limit);
        putFiles(Code, Files::TestOnly);
        if (!times.isEmpty())
            writeFile(workFile(Code, ".vqhy"), times);
        TFormDom &w = *f->window;
        QSignalSpy restart(&w, &TFormDom::testRestartRequested);
        recover(Code, Dialogs::Ok, name);
        QCOMPARE(f->dialogs.messages.last().text, FillPlaceholders(TxtRunTestWithCode, {Code}));
        QCOMPARE(restart.count(), 1);
        QCOMPARE(restart.first().first().toInt(), 0);
        w.RestartAccepted();
        QCOMPARE(int(Client().CurrentQuestion), 1);
        QCOMPARE(Client().StudentName, name.toUpper());
        QCOMPARE(CurrentTest().States[1].ElapsedMs, elapsed);
        QCOMPARE(CurrentTest().States[1].LimitMs, limit);
        QVERIFY(f->control<QWidget>("PageControlDomande")->isVisible());
    }

    // Unreadable answers: performed again from a clean model, nothing half-read kept.
    void unreadableAnswersArePerformedAgainFromClean()
    {
        putFiles(Code, Files::Unreadable);
        writeFile(workFile(Code, ".vqhy"), "9000\n9000\n0\n0\n");
        TFormDom &w = *f->window;
        QSignalSpy restart(&w, &TFormDom::testRestartRequested);
        recover(Code, Dialogs::Ok, QStringLiteral("Bianchi Luca"));
        QCOMPARE(f->dialogs.messages.last().text, FillPlaceholders(TxtRecoverAnswersUnreadable, {Code}));
        QCOMPARE(restart.count(), 1);
        w.RestartAccepted();
        const TestState &s = CurrentTest();
        QCOMPARE(int(Client().CurrentQuestion), 1);
        for (int slot = 1; slot <= 4; ++slot) {
            QCOMPARE(int(s.States[slot].Closed), 0);
            QCOMPARE(s.States[slot].ElapsedMs, 0);
            QCOMPARE(int(s.Answers.TrueFalseAnswers[slot - 1]), 1); // the default, not the file's FALSE
        }
        QCOMPARE(Client().StudentName, QStringLiteral("BIANCHI LUCA"));
    }
};

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
