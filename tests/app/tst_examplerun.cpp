/*
 * Drives the built-in example Test through the real window, by mouse and by keyboard, and checks
 * both the screen and the state behind it. A helper starts the window, puts simulated time under
 * the run, queues the student's name and presses the example button; RunDriver then answers and
 * closes questions. Tests that need a known Test start the window once, overwrite the example file
 * in the Work folder, then start again so that the run loads the replacement. Results are read
 * from the widgets, from the shared Client() and CurrentTest() state, and in the full run from the
 * answers file on disk.
 */
#include "RunDriver.h"
#include "SimulatedTime.h"
#include "support/WindowFixture.h"

#include "quiz/AnswerFiles.h"
#include "quiz/TestWriter.h"
#include "shell/Folders.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/HtmlText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Replaces the example Test of the language with one made here.
void installExample(const TestModel &m, const QString &name = QStringLiteral("prova_en"))
{
    // The name is appended directly, so WorkFolder has to end with its separator. The file is
    // closed when f goes out of scope, which puts the whole Test on disk before the caller starts
    // the window again.
    QFile f(Client().WorkFolder + name + QStringLiteral(".vqty"));
    // QVERIFY leaves this helper alone: if the file cannot be opened the failure is recorded, but
    // the calling test runs on with the example that was there. Truncate keeps the tail of a
    // longer example from surviving behind a shorter one.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(WriteTestFile(m));
}

// Builds a Test of true/false statements whose right answer is true, the option shown as chosen
// before any answer, so confirming an untouched question scores it. A positive timing is the
// seconds in one time unit, and each question is worth two units: 30 gives 60 s a question. A
// negative timing is the whole Test's time, so -120 gives 120 s, and 0 is used where time plays no
// part.
std::unique_ptr<TestModel> timedTest(qint32 timing, int questions)
{
    auto m = std::make_unique<TestModel>();
    ResetTestModel(*m);
    m->Header.TimingValue = timing;
    m->Header.ShowResult = 1;
    m->Header.FreeNavigation = 1;
    m->Header.AlternativeTimingMarker = QStringLiteral("000");
    // Index 1 is the true/false family; its count has to match the slots filled below. The count
    // is held in a quint8, so questions must stay within 255.
    m->Header.FamilyCounts[1] = quint8(questions);
    for (int i = 0; i < questions; ++i) {
        // A slot pairs the question's number within its family, counted from 1, with its type,
        // while the arrays themselves are indexed from 0.
        m->QuestionSlots[i] = {quint8(i + 1), TrueFalse};
        m->TrueFalseQuestions[i] = {QString(), QStringLiteral("Statement %1").arg(i + 1), 1, 2, {}};
    }
    return m;
}

// Where a new question puts the keyboard's focus: its chosen option, its first switch, its grid, its
// first keyword field.
QWidget *firstAnswerControl(const QWidget &w, int type)
{
    // Ordering and Matching share one grid, and the default branch serves Completion, the one type
    // left over.
    switch (type) {
    case SingleChoice:
        for (int k = 1; k <= MaxChoices; ++k)
            if (ChoiceRadio(w, k)->isChecked())
                return ChoiceRadio(w, k);
        // With no option chosen there is no expected control, so the caller's comparison with the
        // focused widget shows the mismatch.
        return nullptr;
    case MultipleChoice:
        return ChoiceSwitch(w, 1);
    case TrueFalse:
        return Control<QCheckBox>(w, Control<QCheckBox>(w, "RadioButtonV")->isChecked() ? "RadioButtonV"
                                                                                        : "RadioButtonF");
    case Ordering:
    case Matching:
        return Control<QWidget>(w, "TMSFMXGridAO");
    default:
        return KeywordEdit(w, 1);
    }
}

} // namespace

// Each test gets its own fixture. Outcome and answer checks use two numberings: States is indexed
// by question slot from 1, the answer arrays by position within the family from 0.
class ExampleRunTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    // Set by startExample for the window it has just started; a test that calls only f->start()
    // must not use it.
    SimRunTimers *time = nullptr; // the run's time: moved on by the test

    // Leaves the window on the first question if the example loads. The order matters: simulated
    // time has to be in place before the run begins, and the language and the name before the
    // button is pressed, because the press picks the file and asks for the name.
    TFormDom &startExample(quint8 language = 0, const QString &student = QStringLiteral("Rossi Mario"),
                           RunDriver::Input input = RunDriver::Input::Mouse)
    {
        TFormDom &w = f->start();
        time = &simulateRunTime(w);
        Control<QComboBox>(*f->window, "ComboBoxLang")->setCurrentIndex(language);
        f->dialogs.answerInput(student);
        if (input == RunDriver::Input::Keyboard) {
            QApplication::setActiveWindow(&w); // key presses go to the focused control of the active window
            // qFail records the failure without leaving the function, which still has to return a
            // window reference.
            if (!QTest::qWaitForWindowActive(&w))
                QTest::qFail("the window did not become active", __FILE__, __LINE__);
        }
        RunDriver(w, input).press(Control<QAbstractButton>(*f->window, "ButtonProva"));
        return w;
    }

private Q_SLOTS:
    // QtTest calls init and cleanup around every test function and every data row, so no window or
    // queued dialog answer carries over.
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void runsTheWholeExampleTest_data()
    {
        QTest::addColumn<quint8>("language");
        QTest::addColumn<RunDriver::Input>("input");
        // The number is the position in the language box and also the index into ExampleTestNames,
        // so the two orders must agree. Three languages by two inputs give six rows.
        const std::pair<const char *, quint8> languages[] = {
            {"English", 0}, {"Italian", 1}, {"Portuguese", 2}};
        for (const auto &[name, language] : languages) {
            QTest::addRow("%s, mouse", name) << language << RunDriver::Input::Mouse;
            QTest::addRow("%s, keyboard", name) << language << RunDriver::Input::Keyboard;
        }
    }

    void runsTheWholeExampleTest()
    {
        QFETCH(quint8, language);
        QFETCH(RunDriver::Input, input);
        TFormDom &w = startExample(language, QStringLiteral("Rossi Mario"), input);
        QCOMPARE(Client().TestCode, ExampleTestNames[language]);
        QVERIFY(f->control<QWidget>("PageControlDomande")->isVisible());
        QVERIFY(!Control<QWidget>(*f->window, "PanelAccess")->isVisible());
        QCOMPARE(Client().StudentName, QStringLiteral("ROSSI MARIO"));
        RunDriver run(w, input);
        QSet<int> types;
        const int count = CurrentTest().Model.Counts.QuestionCount;
        for (int i = 1; i <= count; ++i) {
            // Questions are confirmed in order and none is left open behind, so the lowest open
            // question is the next slot each time.
            QCOMPARE(int(Client().CurrentQuestion), i);
            types.insert(run.current().Type);
            // Checked before answering, since answering moves the focus.
            if (input == RunDriver::Input::Keyboard)
                QCOMPARE(QApplication::focusWidget(), firstAnswerControl(w, run.current().Type));
            run.answerCorrectly();
            run.close(0);
            QVERIFY(QFileInfo::exists(Client().AnswersFilePath)); // written after every closed question
        }
        // Ensures that each example covers all six question types; without it a type could drop
        // out of the example and go untested here.
        QCOMPARE(types.size(), 6);
        QVERIFY(f->control<QWidget>("PanelEsito")->isVisible());
        QVERIFY(!f->control<QWidget>("PageControlDomande")->isVisible());
        const TestCounts &n = CurrentTest().Model.Counts;
        // arg replaces both %1 markers with the same number, so a count of 4 expects "4 / 4":
        // every answer right.
        QCOMPARE(f->control<QLabel>("LabelRS")->text(),
                 QStringLiteral("%1 / %1").arg(n.SingleAndTrueFalseCount));
        QCOMPARE(f->control<QLabel>("LabelRMTot")->text(),
                 QStringLiteral("%1 / %1").arg(n.MultipleAndSequenceCount));
        QCOMPARE(f->control<QLabel>("LabelCOMTot")->text(), QStringLiteral("%1 / %1").arg(n.CompletionCount));
        QCOMPARE(f->control<QLabel>("LabelSaltate")->text(), QStringLiteral("0"));
        // A screen reader reads each figure after its caption.
        QVERIFY(f->control<QWidget>("PanelEsito")
                    ->accessibleDescription()
                    .endsWith(f->control<QLabel>("LabelFixSaltate")->text() + QStringLiteral(" 0")));
        if (input == RunDriver::Input::Keyboard) // the result takes the focus on its Close
            QCOMPARE(QApplication::focusWidget(), f->control<QWidget>("ButtonChiudiEsito"));

        auto answers = std::make_unique<AnswerModel>();
        QuestionStates states{};
        AnswerFileHeader header;
        // The file is read back into fresh objects, so these checks concern what was saved and not
        // what is still in memory.
        QVERIFY(ReadAnswers(Client().AnswersFilePath, CurrentTest().Model, header, *answers, states));
        QCOMPARE(header.TestClosed, quint8(1));
        QCOMPARE(header.StudentName, QStringLiteral("ROSSI MARIO"));
        // States counts from 1, so this is the last question. Outcome is 1 for a confirmed
        // question and 0 for a skipped one.
        QCOMPARE(states[count].Outcome, quint8(1));
    }

    // A key pressed as a new question or the result appears was meant for what had the focus before:
    // it is dropped, and the same key a moment later acts. Close on the result closes the program.
    void aKeyAtOnceAfterTheProgramMovedTheFocusIsDropped()
    {
        TFormDom &w = startExample(0, QStringLiteral("Rossi Mario"), RunDriver::Input::Keyboard);
        RunDriver run(w, RunDriver::Input::Keyboard);
        // Stops on the multiple choice question with nothing pressed there yet, so the focus has
        // only just been moved by the program.
        run.answerUpTo(MultipleChoice);
        QCheckBox *first = ChoiceSwitch(w, 1);
        QCOMPARE(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(!first->isChecked());
        RunDriver::waitPastFocusGuard();
        QTest::keyClick(first, Qt::Key_Space);
        QVERIFY(first->isChecked());

        // Skips whatever questions are left. The count bounds the loop, so a result panel that
        // fails to appear ends in the check below and not in an endless run.
        for (int i = CurrentTest().Model.Counts.QuestionCount;
             i > 0 && !f->control<QWidget>("PanelEsito")->isVisible(); --i)
            run.close(1);
        QVERIFY(f->control<QWidget>("PanelEsito")->isVisible());
        auto *close = f->control<QAbstractButton>("ButtonChiudiEsito");
        QCOMPARE(QApplication::focusWidget(), close);
        // Sent with no wait, inside the guard time; the window staying visible shows that the key
        // was dropped.
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(w.isVisible());
        RunDriver::waitPastFocusGuard();
        QTest::keyClick(close, Qt::Key_Return);
        QVERIFY(!w.isVisible());
    }

    // Cancel on the confirm panel gives the focus back to the question's answer.
    void cancelGivesTheFocusBackToTheAnswer()
    {
        f->start();
        installExample(*timedTest(0, 2));
        TFormDom &w = startExample(0, QStringLiteral("Rossi Mario"), RunDriver::Input::Keyboard);
        RunDriver run(w, RunDriver::Input::Keyboard);
        // F is not the option chosen at the start, so focus found on it afterwards shows that it
        // follows the student's answer and not a fixed first control.
        run.choose(f->control<QCheckBox>("RadioButtonF"), f->control<QCheckBox>("RadioButtonV"));
        run.close(-1);
        QVERIFY(!f->control<QWidget>("PanelConferma")->isVisible());
        QCOMPARE(QApplication::focusWidget(), f->control<QWidget>("RadioButtonF"));
    }

    void aNewQuestionIsShownFromItsTop()
    {
        // In a window too small for the whole screen, Tab scrolls down to Answer; the next question
        // must not open scrolled past its own text.
        f->start();
        installExample(*timedTest(0, 2));
        TFormDom &w = startExample(0, QStringLiteral("Rossi Mario"), RunDriver::Input::Keyboard);
        // A widget cannot be resized below its minimum size, so the minimum is lowered first.
        w.setMinimumSize(640, 400); // as on a screen no larger
        w.resize(640, 400);
        QScrollBar *scroll = f->control<QScrollArea>("ScrollTestScreen")->verticalScrollBar();
        // The scroll range follows the layout, which may come later. Without a range there is
        // nothing to scroll and the check for 0 below would pass for no reason.
        QTRY_VERIFY(scroll->maximum() > 0);
        RunDriver run(w, RunDriver::Input::Keyboard);
        run.close(0);
        QCOMPARE(int(Client().CurrentQuestion), 2);
        QCOMPARE(scroll->value(), 0);
        // A scroll value of 0 alone would not show that the statement is in view, so its panel
        // must also have a visible area.
        QVERIFY(f->control<QWidget>("PanelPropVF")->visibleRegion().boundingRect().height() > 0);
    }

    // A name of spaces counts as empty. Both attempts run in the same window, and each must return
    // to the access panel without a message.
    void cancelledOrEmptyNameLoadsNothing()
    {
        TFormDom &w = f->start();
        f->dialogs.answerInput(QStringLiteral("   "));
        w.ButtonProvaClick();
        f->dialogs.cancelInput();
        w.ButtonProvaClick();
        QVERIFY(Control<QWidget>(*f->window, "PanelAccess")->isVisible());
        QVERIFY(!QuestionPageShown(w));
        QVERIFY(f->dialogs.messages.isEmpty());
    }

    void aMissingExampleIsReported()
    {
        TFormDom &w = f->start();
        // Removed after the start, once the window has its Work folder with the examples in it.
        QFile::remove(Client().WorkFolder + QStringLiteral("prova_en.vqty"));
        f->dialogs.answerInput(QStringLiteral("Rossi"));
        w.ButtonProvaClick();
        QCOMPARE(f->dialogs.messages.size(), 1);
        QVERIFY(f->dialogs.messages[0].text.contains(Client().WorkFolder + QStringLiteral("prova_en.vqty")));
        QVERIFY(Control<QWidget>(*f->window, "PanelAccess")->isVisible());
    }

    void cancelSkipAndTheNextOpenQuestion()
    {
        f->start();
        installExample(*timedTest(0, 3));
        TFormDom &w = startExample();
        RunDriver run(w);
        QTest::mouseClick(f->control<QCheckBox>("RadioButtonF"), Qt::LeftButton);
        run.close(-1); // Cancel: back to the question, unchanged and usable
        QVERIFY(!f->control<QWidget>("PanelConferma")->isVisible());
        QCOMPARE(int(Client().CurrentQuestion), 1);
        QVERIFY(f->control<QCheckBox>("RadioButtonF")->isChecked());
        QVERIFY(f->control<QWidget>("PageControlDomande")->isEnabled());

        run.close(1); // Skip: the change on screen is dropped
        // F was on screen, which would have stored 0; the stored value is still 1, the answer from
        // before the change.
        QCOMPARE(CurrentTest().Answers.TrueFalseAnswers[0], quint8(1));
        QCOMPARE(CurrentTest().States[1].Outcome, quint8(0));
        QCOMPARE(int(Client().CurrentQuestion), 2);

        // Jumping to 3 leaves 2 open. Confirming 3 leads back to 2, and confirming 2 ends the
        // Test: one question skipped, and two of three right with the untouched answer.
        w.SelectQuestion(3); // free navigation; question 2 stays open
        run.close(0);
        QCOMPARE(int(Client().CurrentQuestion), 2); // the lowest open question comes next
        run.close(0);
        QVERIFY(f->control<QWidget>("PanelEsito")->isVisible());
        QCOMPARE(f->control<QLabel>("LabelSaltate")->text(), QStringLiteral("1"));
        QCOMPARE(f->control<QLabel>("LabelRS")->text(), QStringLiteral("2 / 3"));
    }

    void leavingAQuestionKeepsItsAnswerAndTime()
    {
        f->start();
        installExample(*timedTest(30, 2));
        TFormDom &w = startExample();
        QTest::mouseClick(f->control<QCheckBox>("RadioButtonF"), Qt::LeftButton);
        // Question 1 has 30 x 2 = 60 s, of which 10 are spent here. Question 2 then shows its own
        // full 01:00, and returning to question 1 shows 00:50, so time is kept for each question
        // separately.
        secondsPass(*time, 10);
        w.SelectQuestion(2);
        QCOMPARE(CurrentTest().Answers.TrueFalseAnswers[0], quint8(0)); // stored on leaving
        QCOMPARE(f->control<QLabel>("LabelTempo")->text(), QStringLiteral("01:00"));
        w.SelectQuestion(1);
        QVERIFY(f->control<QCheckBox>("RadioButtonF")->isChecked());
        QCOMPARE(f->control<QLabel>("LabelTempo")->text(), QStringLiteral("00:50"));
        // 10 of 60 s is 16.7 %, announced rounded as 17.
        QCOMPARE(f->control<QWidget>("TMSFMXLEDBarTempo")->accessibleName(),
                 FillPlaceholders(TxtTimeUsedName, {QStringLiteral("17")})); // 10 s of 60
    }

    void perQuestionTimeRunsOut()
    {
        f->start();
        installExample(*timedTest(30, 2)); // two time units: 60 s a question
        TFormDom &w = startExample();
        QVERIFY(w.run().clockRunning());
        // At exactly 60 s the display reads 00:00 but the question is still open; the time counts
        // as over one second later.
        secondsPass(*time, 60);
        QVERIFY(!f->control<QWidget>("PanelConferma")->isVisible());
        QCOMPARE(f->control<QLabel>("LabelTempo")->text(), QStringLiteral("00:00"));
        secondsPass(*time, 1); // 61,000 ms
        QVERIFY(f->control<QWidget>("PanelConferma")->isVisible());
        // With no time left there is no question to go back to, so Cancel is disabled. The clock
        // stands still while the panel waits and runs again on the next question.
        QVERIFY(!f->control<QWidget>("ButtonAnnulla")->isEnabled());
        QCOMPARE(f->control<QLabel>("LabelTitConferma")->text(), ConfirmText(true));
        QVERIFY(!w.run().clockRunning());
        QTest::mouseClick(f->control<QAbstractButton>("ButtonConferma"), Qt::LeftButton);
        QCOMPARE(int(Client().CurrentQuestion), 2);
        QVERIFY(w.run().clockRunning());
    }

    void wholeTestTimeRunsOut()
    {
        f->start();
        installExample(*timedTest(-120, 3));
        startExample();
        QCOMPARE(f->control<QLabel>("LabelFissoTempo")->text(), TimeLeftText(true));
        // 59 s leave 61 of the 120, one second before the warning is due.
        secondsPass(*time, 59);
        QVERIFY(!f->control<QWidget>("PanelWarningGlo")->isVisible());
        secondsPass(*time, 1); // 60,000 ms left
        QVERIFY(f->control<QWidget>("PanelWarningGlo")->isVisible());
        QCOMPARE(f->control<QLabel>("LabelTempo")->text(), QStringLiteral("0:01:00"));
        // The page stays usable under the warning.
        QVERIFY(f->control<QWidget>("PageControlDomande")->isEnabled());
        QTest::mouseClick(f->control<QAbstractButton>("ButtonOKWarn"), Qt::LeftButton);
        QVERIFY(!f->control<QWidget>("PanelWarningGlo")->isVisible());
        // 60 + 61 = 121 s, one second past the whole time. The run ends without a confirm panel,
        // and the three unanswered questions count as skipped.
        secondsPass(*time, 61);
        QVERIFY(f->control<QWidget>("PanelEsito")->isVisible());
        QCOMPARE(f->control<QLabel>("LabelSaltate")->text(), QStringLiteral("3"));
        QCOMPARE(Client().TestClosed, quint8(0)); // the example Test saves no closed state at expiry
    }

    // Keywords typed but not inserted bring up a question when the answer is confirmed. Cancel
    // keeps the student on the same question with the text still typed; Ok goes on and closes it
    // as confirmed.
    void keywordsNotInserted()
    {
        f->start();
        TFormDom &w = startExample();
        RunDriver run(w);
        run.answerUpTo(Completion);
        const int completionSlot = Client().CurrentQuestion;
        run.typeKeywords(CurrentTest().Model.completionQuestion(run.current().FamilyIndex), 2);
        // The reply is queued before the close that opens the message.
        f->dialogs.answerMessage(Dialogs::Cancel);
        run.close(0);
        QCOMPARE(f->dialogs.messages.last().text, TxtKeywordsNotInsertedAsk);
        QCOMPARE(int(Client().CurrentQuestion), completionSlot); // back on the question
        f->dialogs.answerMessage(Dialogs::Ok);
        run.close(0);
        QVERIFY(int(Client().CurrentQuestion) != completionSlot);
        QCOMPARE(CurrentTest().States[completionSlot].Outcome, quint8(1));
    }

    void keywordsAreStoredTrimmedWithUnderscores()
    {
        f->start();
        TFormDom &w = startExample();
        RunDriver run(w);
        run.answerUpTo(Completion);
        const int q = run.current().FamilyIndex;
        // The outer spaces are trimmed and each inner one becomes an underscore, so the two
        // between the words give "big__data". Fields count from 1 and stored keywords from 0:
        // field 2 is index 1.
        QTest::keyClicks(KeywordEdit(w, 2), QStringLiteral(" big  data "));
        QTest::keyClicks(KeywordEdit(w, 3), QStringLiteral("a<b"));
        QTest::mouseClick(f->control<QAbstractButton>("BitBtnInserisci"), Qt::LeftButton);
        QCOMPARE(CurrentTest().Answers.KeywordAnswers[q - 1][1], QStringLiteral("big__data"));
        QCOMPARE(CurrentTest().Answers.KeywordAnswers[q - 1][2], QStringLiteral("a<b"));
        // The text is shown as HTML, so a keyword with "<" has to be escaped on the way in;
        // unescaped, "<b" could be taken for a tag and vanish from the plain text.
        QVERIFY(f->control<HtmlText>("HTMLTextTestoCOM")->plainText().contains(QStringLiteral("big__data")));
        QVERIFY(f->control<HtmlText>("HTMLTextTestoCOM")->plainText().contains(QStringLiteral("a<b")));
    }

    void clickingTheChosenOptionKeepsIt()
    {
        TFormDom &w = startExample();
        RunDriver run(w);
        QCOMPARE(run.current().Type, quint8(SingleChoice));
        QVERIFY(ChoiceRadio(w, 1)->isChecked()); // never answered: A shows as chosen
        QTest::mouseClick(ChoiceRadio(w, 3), Qt::LeftButton);
        QVERIFY(ChoiceRadio(w, 3)->isChecked());
        QVERIFY(!ChoiceRadio(w, 1)->isChecked());
        // A second click on the chosen option must not clear it, or the question would be left
        // with no choice.
        QTest::mouseClick(ChoiceRadio(w, 3), Qt::LeftButton);
        QVERIFY(ChoiceRadio(w, 3)->isChecked());
        QTest::keyClick(ChoiceRadio(w, 2), Qt::Key_Space); // by keyboard too
        QVERIFY(ChoiceRadio(w, 2)->isChecked());
        QVERIFY(!ChoiceRadio(w, 3)->isChecked());
        run.close(0);
        // Marks count from 0, so index 1 is the second option, chosen last by keyboard, and index
        // 2 the third, whose mark has to be gone.
        QCOMPARE(CurrentTest().Answers.ChoiceMarks[0][1], quint8(1));
        QCOMPARE(CurrentTest().Answers.ChoiceMarks[0][2], quint8(0));
    }
};

// Supplies main with the application object and runs the private slots as tests. The class has
// Q_OBJECT inside a .cpp file, so its moc output is included after it.
QTEST_MAIN(ExampleRunTest)
#include "tst_examplerun.moc"
