// The answers file saved while the disk fails in the middle of a Test, through the real window: the
// Work folder made read-only, or the disk full part way through the file. The previous answers file
// stays whole and alone, the student is told, and once the disk takes writes again the retry (the
// student confirming again, or the next second of an expired Test) saves everything.
#include "DiskTrouble.h"
#include "RecoveryRun.h"
#include "support/WindowFixture.h"

#include "quiz/AnswerFiles.h"
#include "shell/Texts.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

enum class Trouble { ReadOnlyFolder, FullDisk };

std::unique_ptr<DiskTrouble> startTrouble(Trouble trouble)
{
    if (trouble == Trouble::ReadOnlyFolder)
        return std::make_unique<ReadOnlyFolder>(Client().WorkFolder);
    return std::make_unique<FullDisk>(MinAnswersFileSize / 2);
}

// Three true statements, each 60 s (timing > 0), or the whole Test in -timing seconds.
std::unique_ptr<TestModel> threeStatements(qint32 timing)
{
    auto m = builder::blankModel();
    m->Header.TimingValue = timing;
    m->Header.ShowResult = 1;
    for (int i = 0; i < 3; ++i)
        builder::addTrueFalse(*m, true);
    return m;
}

} // namespace

class DiskTroubleTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void failedSaveLosesNothing_data()
    {
        QTest::addColumn<Trouble>("trouble");
        QTest::addColumn<bool>("expiry"); // the save of the whole Test's end, else of a question closed
        QTest::newRow("read-only Work folder, a question confirmed") << Trouble::ReadOnlyFolder << false;
        QTest::newRow("read-only Work folder, the Test's time out") << Trouble::ReadOnlyFolder << true;
        QTest::newRow("full disk, a question confirmed") << Trouble::FullDisk << false;
        QTest::newRow("full disk, the Test's time out") << Trouble::FullDisk << true;
    }

    void failedSaveLosesNothing()
    {
        QFETCH(Trouble, trouble);
        QFETCH(bool, expiry);
        TFormDom &w = f->start();
        writeFile(workFile(CrashCode, ".vqty"), WriteTestFile(*threeStatements(expiry ? -2 : 60)));
        SimRunTimers &time = startReceived(w, CrashCode);
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        RunDriver drive(w);
        const int answeredBefore = expiry ? 2 : 1;
        for (int i = 0; i < answeredBefore; ++i) {
            drive.press(Control<QCheckBox>(w, "RadioButtonF")); // not the default answer: a lost one shows
            drive.close(0);
        }
        const auto before = workFolderImage();

        {
            const auto failing = startTrouble(trouble);
            if (expiry) {
                f->dialogs.holdAnswers(); // the student reads the message a while
                for (int s = 0; s < 10 && f->dialogs.messages.isEmpty(); ++s)
                    secondsPass(time, 1);
                QCOMPARE(f->dialogs.messages.size(), 1);
                secondsPass(time, 5); // no second attempt while the message is open
                QCOMPARE(f->dialogs.messages.size(), 1);
            } else {
                drive.press(Control<QCheckBox>(w, "RadioButtonF"));
                drive.close(0);
                QCOMPARE(f->dialogs.messages.size(), 1);
                QCOMPARE(int(Client().CurrentQuestion), 2); // the run waits for the save
            }
            QCOMPARE(f->dialogs.messages.last().kind, Dialogs::Kind::Error);
            QCOMPARE(f->dialogs.messages.last().text, TxtCannotSaveAnswers);
            QCOMPARE(workFolderImage(), before); // nothing half written, nothing left beside it
            QCOMPARE(delivery.count(), 0);
        }

        if (expiry) {
            f->dialogs.answerHeld(Dialogs::Ok);
            QCOMPARE(delivery.count(), 0);
            secondsPass(time, 1); // the next second saves it
            QCOMPARE(delivery.count(), 1);
        } else {
            drive.close(0); // the student confirms once more
            QCOMPARE(int(Client().CurrentQuestion), 3);
        }
        QCOMPARE(f->dialogs.messages.size(), 1);
        auto model = std::make_unique<TestModel>(CurrentTest().Model);
        auto answers = std::make_unique<AnswerModel>();
        auto states = std::make_unique<QuestionStates>();
        AnswerFileHeader header;
        QVERIFY(ReadAnswers(Client().AnswersFilePath, *model, header, *answers, *states));
        QCOMPARE(int(header.TestClosed), expiry ? 1 : 0);
        for (int slot = 1; slot <= 3; ++slot) {
            const bool confirmed = slot <= 2;
            QCOMPARE(int((*states)[slot].Closed), int(confirmed || expiry));
            QCOMPARE(int((*states)[slot].Outcome), int(confirmed));
            QCOMPARE(int(answers->TrueFalseAnswers[slot - 1]), confirmed ? 0 : 1);
        }
    }
};

QTEST_MAIN(DiskTroubleTest)
#include "tst_disktrouble.moc"
