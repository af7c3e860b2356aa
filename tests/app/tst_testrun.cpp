// A Test run through the window as a student meets it: the clock under quick clicks, messages
// answered after the timers have fired under them, the strip while something waits for an answer,
// a run with a server session from start to delivery, and Tests the window must not trip over.
#include "RunDriver.h"
#include "SimulatedTime.h"
#include "support/FileBytes.h"
#include "support/LateDialogs.h"
#include "support/WindowFixture.h"

#include "support/FormulaBlocks.h"

#include "quiz/AnswerFiles.h"
#include "quiz/RunRules.h"
#include "quiz/TestLoader.h"
#include "shell/Folders.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds small Tests in memory, installs them in the state shared through CurrentTest() and
// Client(), and plays them in the window until a question, the time or the whole run ends. In each
// case the window is started first, then load() installs the Test, then StartRun begins it. Cases
// about the clock itself run on real timers; others swap in simulated ones before StartRun and
// move them on by hand. Checks read the question states, the dialogs' log, the answers file and
// the delivery signal, so that what is shown, saved and sent must agree.
const QString Code = QStringLiteral("RUNTEST1");
// Takes the last branch of makeTest, which fills a slot without making a question for it.
constexpr int UnknownType = 7;

// A Test with a slot per entry of types: completion questions ask for the keywords sun, moon and
// mars, true/false questions are true statements, any other type is one this client does not know.
// timing is a Test file's TimingValue: seconds per question (> 0), minus the whole Test's (< 0).
std::unique_ptr<TestModel> makeTest(const QList<int> &types, qint32 timing)
{
    // The counts are raised one by one below, so the model has to be reset before the loop.
    auto m = std::make_unique<TestModel>();
    ResetTestModel(*m);
    m->Header.TimingValue = timing;
    m->Header.FreeNavigation = 1;
    m->Header.ShowResult = 1;
    m->Header.AlternativeTimingMarker = QStringLiteral("000");
    for (int i = 0; i < types.size(); ++i) {
        if (types[i] == Completion) {
            // The number q counts from 1 within its own family, while the question arrays start at
            // 0, hence q - 1. The slot keeps q as it is. For the types TrueFalse, Completion,
            // TrueFalse the slots hold numbers 1, 1 and 2.
            const int q = ++m->Header.FamilyCounts[3];
            CompletionQuestion &r = m->CompletionQuestions[q - 1];
            r.Text = QStringLiteral("Fill in the gaps");
            r.CompletionText = QStringLiteral("The <HI>________(1)</HI>, the <HI>________(2)</HI> and "
                                              "<HI>________(3)</HI>.");
            // Has to agree with the three numbered gaps in the text above.
            r.KeywordCount = 3;
            r.Keywords[0].Text = QStringLiteral("sun");
            r.Keywords[1].Text = QStringLiteral("moon");
            r.Keywords[2].Text = QStringLiteral("mars");
            m->QuestionSlots[i] = {quint8(q), Completion};
        } else if (types[i] == TrueFalse) {
            const int q = ++m->Header.FamilyCounts[1];
            // The text carries the place in the Test, not the number in the family: a true/false
            // question in the third slot reads "Statement 3" even if it is only the second of its
            // kind.
            m->TrueFalseQuestions[q - 1] = {QString(), QStringLiteral("Statement %1").arg(i + 1), 1, 1, {}};
            m->QuestionSlots[i] = {quint8(q), TrueFalse};
        } else {
            m->QuestionSlots[i] = {1, quint8(types[i])};
        }
    }
    // Zero for an empty list, which gives the Test without questions used further down.
    m->Counts.QuestionCount = int(types.size());
    return m;
}

// Puts the Test in place as loading a received Test does: its timing in effect, limits set, no
// answers yet, its files under Code in the work folder.
void load(const TestModel &built, bool server)
{
    TestState &s = CurrentTest();
    // A copy, so the Test built by the case stays as it was whatever the run does.
    s.Model = built;
    // Worked out before AssegnaTempiMax, which is given this model to set the limits.
    s.Model.Effective = TimingFromValue(built.Header.TimingValue);
    // The reset comes before the limits are put into the same states; in the other order it could
    // wipe them out.
    ResetAnswerModel(s.Answers, s.States);
    AssegnaTempiMax(s.Model, s.States);
    ComputeDenominators(s.Model);
    ClientState &c = Client();
    c.StudentName = QStringLiteral("ROSSI MARIO");
    c.TestCode = Code;
    SetTestFilePaths(c, Code);
    // The flag is the reverse of the parameter: 1 for an example without a server, 0 with one.
    c.NoServerSession = server ? 0 : 1;
}

// Reads the answers file back as a later start would find it. It works on a copy of the model and
// on fresh answers, so that the reading cannot disturb the run in progress. The states read are
// handed back through the parameter.
AnswerFileHeader savedHeader(QuestionStates &states)
{
    auto model = std::make_unique<TestModel>(CurrentTest().Model);
    auto answers = std::make_unique<AnswerModel>();
    AnswerFileHeader header;
    // On a failed read the flag becomes 0xFF, a value that no check here expects, so a missing or
    // broken file cannot pass for a closed Test.
    if (!ReadAnswers(Client().AnswersFilePath, *model, header, *answers, states))
        header.TestClosed = 0xFF;
    return header;
}

// A path in a folder that does not exist: saving there fails.
QString unwritablePath()
{
    return Client().WorkFolder + QStringLiteral("missing/") + Code + QStringLiteral(".vqry");
}

// Clicks the strip's cell for a slot counted from 1: slot 2 is column 1 of row 0. The click goes
// to the viewport, as visualRect gives viewport coordinates. It passes through Qt's event
// handling, so a disabled strip ignores it, which the cases about waiting depend on.
void clickCell(const QWidget &w, int slot)
{
    auto *grid = Control<QTableWidget>(w, "TMSFMXGridDomande");
    const QRect cell = grid->visualRect(grid->model()->index(0, slot - 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// The milliseconds the run has counted, on the whole Test and on every question.
qint64 countedTime()
{
    // Adds up the entries because quick clicks spread the time over several questions. The sum can
    // be held against a real clock only as long as each moment is counted in one entry.
    qint64 sum = 0;
    for (const QuestionState &entry : CurrentTest().States)
        sum += entry.ElapsedMs;
    return sum;
}

} // namespace

// Each case has its own window in f, so the references returned by run and runOnSimulatedTime must
// not outlive the case. Both take the server flag once and give it to load() and StartRun alike,
// since the two have to agree.
class TestRunTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;

    // Not owned here. It is set by runOnSimulatedTime and not cleared between cases, so a case on
    // real timers must leave it alone.
    SimRunTimers *time = nullptr;

    // The run on real timers.
    TFormDom &run(const TestModel &test, bool server)
    {
        TFormDom &w = f->start();
        load(test, server);
        w.StartRun(1, server);
        return w;
    }

    // The run on simulated time, moved on by the test.
    TFormDom &runOnSimulatedTime(const TestModel &test, bool server)
    {
        TFormDom &w = f->start();
        // Swapped in before StartRun, so the run's timers are simulated from its first moment.
        time = &simulateRunTime(w);
        load(test, server);
        w.StartRun(1, server);
        return w;
    }

private Q_SLOTS:
    // Called for each data row: messages, held answers and window state do not carry over from one
    // row to the next.
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void theClockKeepsRealTimeUnderQuickClicks_data()
    {
        QTest::addColumn<qint32>("timing");
        // Ten minutes for the Test here and for each question below. Both are far beyond the three
        // seconds played, so no limit interferes.
        QTest::newRow("whole-Test limit") << -600;
        QTest::newRow("per-question limit") << 600;
    }

    // Real timers: another question is chosen in the strip every 300 ms for 3 s.
    void theClockKeepsRealTimeUnderQuickClicks()
    {
        QFETCH(qint32, timing);
        TFormDom &w = f->start();
        load(*makeTest({TrueFalse, TrueFalse, TrueFalse}, timing), false);
        QElapsedTimer clock;
        // Started before the run, so real time is always at least what the run can have counted.
        clock.start();
        w.StartRun(1, false);
        for (int k = 1; k <= 10; ++k) {
            // Waits for an absolute moment, 300 ms times k, so small delays do not add up over the
            // ten clicks.
            QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 300 * k, 2000);
            // Chooses 2, 3, 1, 2 and so on, so each click really leaves the current question. A
            // click that lost the part of a second already gone would show as a clock running
            // late.
            clickCell(*f->window, k % 3 + 1);
            QCOMPARE(int(Client().CurrentQuestion), k % 3 + 1);
        }
        // The tick of the third second comes while the last click is answered.
        QTRY_VERIFY_WITH_TIMEOUT(countedTime() >= 3000, 1500);
        // Together with the wait above this bounds the clock on both sides: three seconds must be
        // counted soon after they pass, and never more than have passed.
        QVERIFY2(countedTime() <= clock.elapsed(), "the clock ran ahead of the real time");
    }

    void aLateAnswerChangesNothingOnceTimeIsOver_data()
    {
        QTest::addColumn<qint32>("timing");
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("late");
        // 3 stands for three seconds per question. The -4 further down is four seconds for the
        // whole Test.
        QTest::newRow("question limit, OK at once") << 3 << false << false;
        QTest::newRow("question limit, OK after the question's time ran out") << 3 << false << true;
        QTest::newRow("whole-Test limit with a server, OK at once") << -4 << true << false;
        QTest::newRow("whole-Test limit with a server, OK after the Test's time ran out")
            << -4 << true << true;
        QTest::newRow("example with a whole-Test limit, OK after the Test's time ran out")
            << -4 << false << true;
    }

    // Real timers: Validate with a keyword not inserted asks OK or Cancel; the time runs out before
    // the student answers.
    void aLateAnswerChangesNothingOnceTimeIsOver()
    {
        QFETCH(qint32, timing);
        QFETCH(bool, server);
        QFETCH(bool, late);
        TFormDom &w = run(*makeTest({Completion, Completion}, timing), server);
        RunDriver driver(w);
        // Watches from after the start of the run, so the count covers only what the closing and
        // the end of time cause.
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        // Two of the three keywords, so that Validate finds one not inserted and has to ask.
        driver.typeKeywords(CurrentTest().Model.completionQuestion(1), 2);
        // Held answers leave the message open while driver.close returns, so the run's timers go
        // on underneath. In the other rows OK is given at once.
        if (late)
            f->dialogs.holdAnswers();
        else
            f->dialogs.answerMessage(Dialogs::Ok);
        driver.close(0);
        QCOMPARE(f->dialogs.messages.last().text, TxtKeywordsNotInsertedAsk);
        // The control case: an OK in good time closes question 1 as validated and moves on. One
        // question is still open, so nothing is delivered.
        if (!late) {
            QCOMPARE(int(Client().CurrentQuestion), 2);
            QCOMPARE(CurrentTest().States[1].Outcome, quint8(1));
            QCOMPARE(delivery.count(), 0);
            return;
        }
        QVERIFY(!f->control<QTableWidget>("TMSFMXGridDomande")
                     ->isEnabled()); // the strip waits for the answer too
        // The two limits end differently. A question's limit opens the confirm panel with Cancel
        // disabled; the Test's limit goes straight to the last panel, the sending one with a
        // server and the result one without.
        if (timing > 0)
            QTRY_VERIFY_WITH_TIMEOUT(f->control<QWidget>("PanelConferma")->isVisible() &&
                                         !f->control<QWidget>("ButtonAnnulla")->isEnabled(),
                                     10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(
                (server ? f->control<QWidget>("PanelEsitoInvio") : f->control<QWidget>("PanelEsito"))
                    ->isVisible(),
                10000);
        // Kept to show, byte for byte, that the late OK writes nothing.
        const QByteArray savedAtTheEnd = fileBytes(Client().AnswersFilePath);

        // Switched back first, so that the time-up warning further down is not held as well. Only
        // then is the waiting message released with the OK that comes too late.
        f->dialogs.answerAtOnce();
        f->dialogs.answerHeld(Dialogs::Ok);
        // The late OK must not validate: with the question's limit it is still undecided, with the
        // Test's limit it was closed by the clock.
        QCOMPARE(CurrentTest().States[1].Outcome, quint8(0));
        QCOMPARE(fileBytes(Client().AnswersFilePath), savedAtTheEnd);
        // One delivery, from the end of time. A second would mean that the late answer had ended
        // the Test again.
        QCOMPARE(delivery.count(), server ? 1 : 0);
        if (timing < 0)
            return;
        // The question waits on its expired panel; Validate now closes it, after the time-up warning,
        // and the next question is left as it was.
        QCOMPARE(int(Client().CurrentQuestion), 1);
        QVERIFY(!CurrentTest().States[1].Closed);
        QVERIFY(f->control<QWidget>("PanelConferma")->isVisible());
        QVERIFY(!f->control<QWidget>("TMSFMXGridDomande")->isEnabled());
        // This warning has no Cancel, as there is no time left to go back to. Question 1 is then
        // closed as validated, even with a keyword lacking.
        driver.press(f->control<QAbstractButton>("ButtonConferma"));
        QCOMPARE(f->dialogs.messages.last().text, TxtKeywordsNotInsertedTimeUp);
        QCOMPARE(CurrentTest().States[1].Outcome, quint8(1));
        QCOMPARE(int(Client().CurrentQuestion), 2);
        QVERIFY(!CurrentTest().States[2].Closed);
        QVERIFY(!f->control<QWidget>("PanelConferma")->isVisible());
    }

    void theStripWaitsWhileAnAnswerIsAsked_data()
    {
        QTest::addColumn<QString>("waiting");
        QTest::newRow("confirm/skip panel") << QStringLiteral("panel");
        QTest::newRow("expired panel") << QStringLiteral("expired");
        QTest::newRow("keyword warning") << QStringLiteral("warning");
        QTest::newRow("can't-save message") << QStringLiteral("save");
    }

    void theStripWaitsWhileAnAnswerIsAsked()
    {
        QFETCH(QString, waiting);
        TFormDom &w = runOnSimulatedTime(*makeTest({Completion, TrueFalse, TrueFalse}, 60), false);
        RunDriver driver(w);
        if (waiting == QLatin1String("expired")) {
            // One second past the limit of 60, which opens the expired panel without any click.
            secondsPass(*time, 61);
        } else if (waiting == QLatin1String("panel")) {
            // Called by hand because the Answer button becomes usable only when this timer fires.
            w.TimerRispondiTimer();
            driver.press(f->control<QAbstractButton>("BitBtnRispondi"));
        } else {
            // The path is spoiled before the question is closed, so that this very save fails. The
            // closing is then a Skip, tag 1, to reach the save message without the keyword warning
            // coming first.
            if (waiting == QLatin1String("save"))
                Client().AnswersFilePath = unwritablePath();
            f->dialogs.holdAnswers();
            driver.close(waiting == QLatin1String("save") ? 1 : 0);
            // Makes sure that a message is really waiting; otherwise the checks on the strip would
            // prove nothing.
            QCOMPARE(f->dialogs.heldCount(), 1);
        }
        QVERIFY(!f->control<QWidget>("TMSFMXGridDomande")->isEnabled());
        // The click is tried as well as the enabled state being read, since staying on question 1
        // is what counts for the student.
        clickCell(*f->window, 2);
        QCOMPARE(int(Client().CurrentQuestion), 1);

        if (waiting == QLatin1String("expired")) {
            driver.press(
                f->control<QAbstractButton>("ButtonConferma")); // the time-up warning is answered at once
            QCOMPARE(CurrentTest().States[1].Outcome, quint8(1));
            QCOMPARE(int(Client().CurrentQuestion), 2);
            QVERIFY(!CurrentTest().States[2].Closed);
            QCOMPARE(CurrentTest().Answers.TrueFalseAnswers[0], quint8(1)); // the next one untouched
            return;
        }
        // Back on the question, the strip is free again (a skip whose save failed stays closed).
        if (waiting == QLatin1String("panel"))
            driver.press(f->control<QAbstractButton>("ButtonAnnulla"));
        else
            f->dialogs.answerHeld(waiting == QLatin1String("save") ? Dialogs::Ok : Dialogs::Cancel);
        // The strip is freed whichever way the wait ended: by Cancel on the panel, Cancel on the
        // warning or OK on the save message.
        QVERIFY(f->control<QWidget>("TMSFMXGridDomande")->isEnabled());
        clickCell(*f->window, 2);
        QCOMPARE(int(Client().CurrentQuestion), 2);
        // Cancel leaves the question open, while a failed save does not undo the skip.
        QCOMPARE(CurrentTest().States[1].Closed, quint8(waiting == QLatin1String("save") ? 1 : 0));
    }

    // With a server: the can't-save message at the end, tried again each second after it, then every
    // question closed, the answers saved before the one delivery request.
    // The time is told at its thresholds: a question's limit turns orange in its last part and a
    // screen reader hears how long is left; the whole Test's five minutes are said once.
    void theTimeIsToldAtItsThresholds()
    {
        runOnSimulatedTime(*makeTest({TrueFalse, TrueFalse}, 20), false);
        const auto *clock = f->control<QLabel>("LabelTempo");
        const auto *announcer = f->control<QWidget>("TimeAnnouncer");
        // 9 of 20 seconds gone leaves 11, one second before the warning: no colour yet, and
        // "00:11" for a screen reader.
        time->advance(9000);
        QVERIFY(clock->styleSheet().isEmpty());
        QCOMPARE(clock->accessibleName(), FillPlaceholders(TxtTimeLeftName, {QStringLiteral("00:11")}));
        // Ten seconds are left now, half of this question's time: the clock turns orange and the
        // remaining time is announced.
        time->advance(1000);
        QVERIFY(clock->styleSheet().contains(QLatin1String("#ffffa500"), Qt::CaseInsensitive));
        QCOMPARE(announcer->accessibleName(),
                 FillPlaceholders(TxtQuestionTimeEnding, {QStringLiteral("10")}));
        QVERIFY(announcer->isVisible());

        // A second run in the same case. The window and the simulated timers are set up anew, so
        // the announcer is looked up again below instead of reusing the pointer.
        runOnSimulatedTime(*makeTest({TrueFalse, TrueFalse}, -400), false);
        // 400 seconds less 100 leaves 300, exactly the five minutes to be announced.
        time->advance(100000);
        QCOMPARE(f->control<QWidget>("TimeAnnouncer")->accessibleName(), TxtFiveMinutesLeft);
    }

    // Four seconds for three questions: the first is validated by the student and the other two
    // are closed by the clock. The save at the end fails twice before it works, and the delivery
    // has to wait for it.
    void aServerRunEndsWhenTheWholeTestTimeRunsOut()
    {
        TFormDom &w = runOnSimulatedTime(*makeTest({TrueFalse, TrueFalse, TrueFalse}, -4), true);
        RunDriver driver(w);
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        bool savedAtDelivery = false;
        // Runs inside the emission, as sender and receiver share a thread. It therefore sees the
        // file as it is when delivery is asked for, not as it may be completed afterwards.
        connect(&w, &TFormDom::answersDeliveryRequested, this, [&savedAtDelivery] {
            QuestionStates states{};
            savedAtDelivery = savedHeader(states).TestClosed == 1 && states[1].Closed && states[2].Closed &&
                              states[3].Closed;
        });
        QVERIFY(w.run().timesSaving());
        driver.press(f->control<QCheckBox>("RadioButtonF"));
        driver.close(0);
        secondsPass(*time, 1);
        // One second into the run is too early for the file of times, though its saving is
        // switched on.
        QVERIFY(!QFile::exists(Client().TimesFilePath));
        // Kept so that the second half of the case can make saving possible again.
        const QString path = Client().AnswersFilePath;
        Client().AnswersFilePath = unwritablePath();
        // One second has passed already, so these four bring the count to 5, one beyond the limit
        // of 4.
        secondsPass(*time, 4); // the last of these expires the Test
        QCOMPARE(f->dialogs.messages.size(), 1);
        QCOMPARE(f->dialogs.messages.last().text, TxtCannotSaveAnswers);
        // Unsaved answers are not sent. The run stays alive for another try instead of ending half
        // done.
        QCOMPARE(delivery.count(), 0);
        QVERIFY(w.run().clockRunning()); // the next second tries again
        secondsPass(*time, 1);
        QCOMPARE(f->dialogs.messages.size(), 2);

        Client().AnswersFilePath = path;
        // The path works again, so this one tick saves, closes the Test and asks for the delivery.
        secondsPass(*time, 1);
        QCOMPARE(delivery.count(), 1);
        QVERIFY(savedAtDelivery);
        // The answer validated in time keeps its outcome of 1. A question closed by the clock gets
        // 0.
        QCOMPARE(CurrentTest().States[1].Outcome, quint8(1));
        QCOMPARE(CurrentTest().States[2].Outcome, quint8(0));
        QVERIFY(f->control<QWidget>("PanelEsitoInvio")->isVisible());
        QVERIFY(!w.run().clockRunning());
        QVERIFY(!w.run().timesSaving());
        // A further minute must bring neither a second delivery nor another message, which a timer
        // still running could cause.
        secondsPass(*time, 60);
        QCOMPARE(delivery.count(), 1);
        QCOMPARE(f->dialogs.messages.size(), 2);
    }

    // A closing whose save failed is tried again by the student; the server hears the share of
    // closed questions taken after each is counted and saved, up to 100.
    void closedQuestionsAreCountedOnceAndReportedAfterTheCount()
    {
        // A timing of 0 is neither kind of limit, so the real clock cannot close a question here.
        TFormDom &w = run(*makeTest({TrueFalse, TrueFalse}, 0), true);
        RunDriver driver(w);
        QList<int> reported;
        QList<int> countedThen;
        // Notes the count at the moment of each report. Were the report sent before the count, the
        // first pair would be 50 against 0.
        connect(&w, &TFormDom::progressReportRequested, this, [&](int percent) {
            reported << percent;
            countedThen << ProgressPercent(Client().ClosedCount, 2);
        });
        const QString path = Client().AnswersFilePath;
        Client().AnswersFilePath = unwritablePath();
        driver.close(0);
        QCOMPARE(f->dialogs.messages.last().text, TxtCannotSaveAnswers);
        QCOMPARE(int(Client().CurrentQuestion), 1);
        QVERIFY(reported.isEmpty());

        Client().AnswersFilePath = path;
        // The same question closed again, now with a working path. The count must become 1 and not
        // 2, so the failed attempt may not have been counted.
        driver.close(0);
        QCOMPARE(int(Client().ClosedCount), 1);
        QCOMPARE(int(Client().CurrentQuestion), 2);
        driver.close(0);
        QCOMPARE(int(Client().ClosedCount), 2);
        // One of two questions is 50, two of two is 100. The failed attempt sent no report.
        QCOMPARE(reported, (QList<int>{50, 100}));
        QCOMPARE(countedThen, reported);
    }

    void aTestWithoutQuestionsEndsAsItStarts_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("example") << false;
        QTest::newRow("with a server") << true;
    }

    void aTestWithoutQuestionsEndsAsItStarts()
    {
        QFETCH(bool, server);
        TFormDom &w = f->start();
        load(*makeTest({}, 0), server);
        // Attached before StartRun, because with no questions the end, and with it the delivery
        // request, comes within that call.
        QSignalSpy delivery(&w, &TFormDom::answersDeliveryRequested);
        w.StartRun(1, server);
        // Zero means no current question, although the run was asked to begin at 1.
        QCOMPARE(int(Client().CurrentQuestion), 0);
        QVERIFY((server ? f->control<QWidget>("PanelEsitoInvio") : f->control<QWidget>("PanelEsito"))
                    ->isVisible());
        QCOMPARE(delivery.count(), server ? 1 : 0);
        QuestionStates states{};
        // Even an empty Test leaves an answers file marked as closed.
        QCOMPARE(savedHeader(states).TestClosed, quint8(1));

        // Nothing reaches a question that is not there.
        w.TimerRispondiTimer();
        // With a question on screen this timer makes the button usable; here it must stay off. The
        // handlers are then called directly, since a disabled button would never pass a click on
        // to them.
        QVERIFY(!f->control<QWidget>("BitBtnRispondi")->isEnabled());
        w.BitBtnRispondiClick();
        QVERIFY(!f->control<QWidget>("PanelConferma")->isVisible());
        w.ButtonConfermaSaltaClick(0);
        QVERIFY(!f->control<QWidget>("BitBtnRispondi")->isEnabled());
        // Saving a choice reports failure when there is no question to save it for, both for
        // Validate (0) and for Skip (1).
        QVERIFY(!w.SalvaScelte(0));
        QVERIFY(!w.SalvaScelte(1));
        // A resize makes the window lay itself out again with no question in it; processEvents
        // lets that happen before the last checks.
        w.resize(w.width() + 40, w.height() + 30);
        QCoreApplication::processEvents();
        QCOMPARE(delivery.count(), server ? 1 : 0);
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    // Keywords typed but never inserted: Validate once the question's time is over takes them as Insert
    // would; with time left, or by Skip, they are not acquired.
    void validateAfterTheTimeTakesTheKeywordsTyped_data()
    {
        QTest::addColumn<bool>("expired");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("warning"); // 0 none, 1 the one with Cancel, 2 the one of time over
        QTest::addColumn<int>("outcome");
        // The second has blanks around it and two inside: trimmed, with each inner blank turned
        // into an underscore, it is stored as "big__moon".
        const QStringList two{QStringLiteral("sun"), QStringLiteral(" big  moon "), QString()};
        const QStringList none{QString(), QString(), QString()};
        // After OK the question counts as validated, outcome 1, although none of the typed words
        // is stored.
        QTest::newRow("time left, Validate: warned, nothing acquired") << false << 0 << two << none << 1 << 1;
        QTest::newRow("time over, Validate: taken, the empty one warned")
            << true << 0 << two << QStringList{QStringLiteral("sun"), QStringLiteral("big__moon"), QString()}
            << 2 << 1;
        // The blank after "sun" is trimmed. With three words taken there is nothing to warn about.
        QTest::newRow("time over, Validate, every keyword typed: taken, no warning")
            << true << 0
            << QStringList{QStringLiteral("sun "), QStringLiteral("moon"), QStringLiteral("mars")}
            << QStringList{QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("mars")} << 0 << 1;
        // Skip drops the typed words without asking, and the outcome stays 0.
        QTest::newRow("time over, Skip: nothing acquired") << true << 1 << two << none << 0 << 0;
    }

    void validateAfterTheTimeTakesTheKeywordsTyped()
    {
        QFETCH(bool, expired);
        QFETCH(int, tag);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        QFETCH(int, warning);
        QFETCH(int, outcome);
        TFormDom &w = runOnSimulatedTime(*makeTest({Completion, TrueFalse}, 3), false);
        // Fills the fields without pressing Insert, which leaves the words typed but not yet
        // acquired.
        for (int k = 1; k <= typed.size(); ++k)
            KeywordEdit(w, k)->setText(typed[k - 1]);
        // Four seconds against a limit of 3 open the panel by themselves. With time left the case
        // opens it as a student would, through the Answer button.
        if (expired) {
            secondsPass(*time, 4);
            QVERIFY(f->control<QWidget>("PanelConferma")->isVisible());
        } else {
            w.TimerRispondiTimer();
            QTest::mouseClick(f->control<QAbstractButton>("BitBtnRispondi"), Qt::LeftButton);
        }
        // Queued for each row, although the rows without a warning never use it.
        f->dialogs.answerMessage(Dialogs::Ok);
        QTest::mouseClick(f->control<QAbstractButton>(tag == 0 ? "ButtonConferma" : "ButtonSalta"),
                          Qt::LeftButton);
        // Question 1 is the first of its family, so its words are at index 0. The three entries
        // compared belong to its three gaps.
        const auto &words = CurrentTest().Answers.KeywordAnswers[0];
        QCOMPARE(QStringList(words.begin(), words.begin() + 3), stored);
        const QString warnings[] = {QString(), TxtKeywordsNotInsertedAsk, TxtKeywordsNotInsertedTimeUp};
        // No message at all is read as an empty text, which matches the first entry of the table.
        QCOMPARE(f->dialogs.messages.isEmpty() ? QString() : f->dialogs.messages.last().text,
                 warnings[warning]);
        QCOMPARE(int(CurrentTest().States[1].Outcome), outcome);
        QCOMPARE(int(Client().CurrentQuestion), 2);
    }

    // The same on real timers of a second: the question's time runs out while the keywords are typed,
    // and the expired panel's Validate, pressed from the keyboard, keeps them.
    void keywordsTypedAsTheTimeRunsOutAreKept()
    {
        TFormDom &w = run(*makeTest({Completion, TrueFalse}, 1), false);
        // Key presses and focus need an active window, and QApplication::focusWidget() returns
        // null without one.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        RunDriver keys(w, RunDriver::Input::Keyboard);
        // The first gap has the focus as the question opens, so typing can begin without a click.
        QCOMPARE(QApplication::focusWidget(), KeywordEdit(w, 1));
        QTest::keyClicks(KeywordEdit(w, 1), QStringLiteral("sun"));
        keys.tabTo(KeywordEdit(w, 2));
        QTest::keyClicks(KeywordEdit(w, 2), QStringLiteral("moon"));
        keys.tabTo(KeywordEdit(w, 3));
        QTest::keyClicks(KeywordEdit(w, 3), QStringLiteral("mars"));
        QTRY_VERIFY_WITH_TIMEOUT(f->control<QWidget>("PanelConferma")->isVisible(), 5000);
        // Cancel is off because the panel was opened by the end of time, not by the student.
        QVERIFY(!f->control<QWidget>("ButtonAnnulla")->isEnabled());
        RunDriver::waitPastFocusGuard();
        keys.press(f->control<QAbstractButton>("ButtonConferma"));
        const auto &words = CurrentTest().Answers.KeywordAnswers[0];
        QCOMPARE(QStringList(words.begin(), words.begin() + 3),
                 (QStringList{QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("mars")}));
        // Three words for three gaps, so the time-up warning has no reason to appear.
        QVERIFY(f->dialogs.messages.isEmpty());
        QCOMPARE(int(CurrentTest().States[1].Outcome), 1);
        QCOMPARE(int(Client().CurrentQuestion), 2);
    }

    // Inserts two of three keywords, goes to another question and returns. The stored words must
    // be back in their fields, because the next Insert takes the fields as they stand: an empty
    // first field would lose "sun".
    void insertedKeywordsShowAgainOnReturn()
    {
        TFormDom &w = run(*makeTest({Completion, TrueFalse}, 0), false);
        QTest::keyClicks(KeywordEdit(w, 1), QStringLiteral("sun"));
        QTest::keyClicks(KeywordEdit(w, 2), QStringLiteral("moon"));
        QTest::mouseClick(f->control<QAbstractButton>("BitBtnInserisci"), Qt::LeftButton);
        clickCell(*f->window, 2);
        clickCell(*f->window, 1);
        QCOMPARE(KeywordEdit(w, 1)->text(), QStringLiteral("sun"));
        QCOMPARE(KeywordEdit(w, 2)->text(), QStringLiteral("moon"));
        // The gap never filled comes back empty, not with a neighbour's word.
        QCOMPARE(KeywordEdit(w, 3)->text(), QString());
        QTest::keyClicks(KeywordEdit(w, 3), QStringLiteral("mars"));
        QTest::mouseClick(f->control<QAbstractButton>("BitBtnInserisci"), Qt::LeftButton);
        const auto &stored = CurrentTest().Answers.KeywordAnswers[0];
        QCOMPARE(QStringList(stored.begin(), stored.begin() + 3),
                 (QStringList{QStringLiteral("sun"), QStringLiteral("moon"), QStringLiteral("mars")}));
    }

    void questionPicturesAreRasterOnly_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<bool>("shown");
        QTest::newRow("PNG") << PngBytes(40, 30, Qt::red) << true;
        // One pixel beyond the limit in width and a single one in height, so one side alone is
        // enough for a refusal.
        QTest::newRow("PNG wider than allowed") << PngBytes(MaxPictureSide + 1, 1, Qt::red) << false;
        // LOCALFILE is replaced in the case below by the path of a real picture, which is known
        // only once the window's folders exist.
        QTest::newRow("SVG drawing a local file")
            << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                          "<image href=\"LOCALFILE\" x=\"0\" y=\"0\" width=\"40\" height=\"30\"/></svg>")
            << false;
        QTest::newRow("not a picture") << QByteArray("just text") << false;
    }

    void questionPicturesAreRasterOnly()
    {
        QFETCH(QByteArray, picture);
        QFETCH(bool, shown);
        TFormDom &w = f->start();
        const QString local = f->dataFile(QStringLiteral("local.png"));
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A valid picture, so the SVG is not left blank merely because its file cannot be read.
        // Green sets it apart from the red used for pictures that may be shown.
        file.write(PngBytes(40, 30, Qt::green));
        file.close();
        auto test = makeTest({TrueFalse}, 0);
        // Put in before load(), which copies the Test. Rows without the word LOCALFILE pass
        // through the replacement unchanged.
        test->TrueFalseQuestions[0].Image = picture.replace("LOCALFILE", QFile::encodeName(local));
        load(*test, false);
        w.StartRun(1, false);
        // A refused picture takes its panel away too, leaving no empty frame beside the question.
        QCOMPARE(f->control<QWidget>("PanelIMG")->isVisible(), shown);
        QCOMPARE(f->control<QWidget>("ImageIMG")->isVisible(), shown);
        if (shown)
            QCOMPARE(f->control<QLabel>("ImageIMG")->pixmap().toImage().pixelColor(20, 15), QColor(Qt::red));
    }

    void aQuestionOfUnknownTypeShowsAnEmptyPageToSkip()
    {
        // The unknown type stands between two known ones, so both the way in and the way out are
        // tried.
        TFormDom &w = run(*makeTest({TrueFalse, UnknownType, TrueFalse}, 0), false);
        RunDriver driver(w);
        driver.close(0);
        QCOMPARE(int(Client().CurrentQuestion), 2);
        QWidget *page = f->control<QStackedWidget>("PageControlDomande")->currentWidget();
        QCOMPARE(page->objectName(), QStringLiteral("TabSheetUnknown"));
        // The page shows the question's place in the Test, so the student can tell which one
        // cannot be displayed.
        QCOMPARE(page->findChild<QLabel *>()->text(), QStringLiteral("2"));
        // The instructions of question 1 must not linger on a page that has none.
        QVERIFY(f->control<QLabel>("StaticTextIstruz")->text().isEmpty());
        QVERIFY(!f->control<QWidget>("PanelIMG")->isVisible());

        w.TimerRispondiTimer();
        driver.press(f->control<QAbstractButton>("BitBtnRispondi"));
        QVERIFY(!f->control<QAbstractButton>("ButtonConferma")
                     ->isEnabled()); // nothing to confirm: only Skip (or Cancel)
        driver.press(f->control<QAbstractButton>("ButtonSalta"));
        QCOMPARE(int(Client().CurrentQuestion), 3);
        // Skipped like any other question: closed, with outcome 0, so it does not block the rest
        // of the Test.
        QCOMPARE(CurrentTest().States[2].Closed, quint8(1));
        QCOMPARE(CurrentTest().States[2].Outcome, quint8(0));
        // The next true/false question gets its usual page back.
        QCOMPARE(f->control<QStackedWidget>("PageControlDomande")->currentWidget(),
                 f->control<QWidget>("TabSheetVF"));
    }
};

// Starts a QApplication and runs the slots in the order they are declared, each once per data row.
QTEST_MAIN(TestRunTest)
#include "tst_testrun.moc"
