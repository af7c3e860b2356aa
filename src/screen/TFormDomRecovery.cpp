// Recovering a Test by its code: start it, finish it, perform it again, or send its answers again.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/RecoveryRules.h"
#include "quiz/RunRules.h"
#include "quiz/TestState.h"
#include "screen/TestScreen.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

void TFormDom::ButtonRiinviaClick()
{
    m_dialogs.message(Dialogs::Kind::Information, TxtResendIntro, Dialogs::Ok | Dialogs::Cancel, Dialogs::Ok,
                      [this](Dialogs::Button pressed) {
                          if (pressed != Dialogs::Ok)
                              return;
                          Client().TestCode.clear();
                          m_dialogs.input(TxtCodePromptTitle, TxtCodePromptLabel, TestCodePlaceholder,
                                          [this](bool accepted, const QString &typed) {
                                              if (accepted && !TestCodeLeftEmpty(typed))
                                                  useTypedCode(typed);
                                          });
                      });
}

void TFormDom::useTypedCode(const QString &typed)
{
    const QString code = TestCodeFromTyped(typed);
    if (code.isEmpty()) {
        m_dialogs.show(Dialogs::Kind::Warning, TxtTestCodeFormat);
        return;
    }
    Client().TestCode = code;
    Riinvia();
}

void TFormDom::Riinvia()
{
    ClientState &c = Client();
    TestState &s = CurrentTest();
    SetTestFilePaths(c, c.TestCode);
    c.NoServerSession = 0; // a recovered Test always goes back to the server
    AnswerFileHeader header;
    const RecoveryBranch branch =
        LoadForRecovery(c.TestFilePath, c.AnswersFilePath, s.Model, header, s.Answers, s.States);
    const QString code = c.TestCode;
    switch (branch) {
    case RecoveryBranch::NotAvailable:
        m_dialogs.show(Dialogs::Kind::Warning, FillPlaceholders(TxtTestCodeNotAvailable, {code}));
        return;
    case RecoveryBranch::NeverStarted:
        askToRecover(Dialogs::Kind::Warning, FillPlaceholders(TxtRunTestWithCode, {code}),
                     [this] { startFromBeginning(true); });
        return;
    case RecoveryBranch::AnswersUnreadable:
        // Performed again from a clean start: the name is asked, as the damaged file's cannot be trusted.
        askToRecover(Dialogs::Kind::Warning, FillPlaceholders(TxtRecoverAnswersUnreadable, {code}),
                     [this] { startFromBeginning(false); });
        return;
    case RecoveryBranch::Completed:
    case RecoveryBranch::Partial: {
        const bool completed = branch == RecoveryBranch::Completed;
        const QString candidate = CandidateName(header.StudentName, s.Model.Header.AlternativeTimingMarker);
        const QString text = FillPlaceholders(completed ? TxtRecoverCompleted : TxtRecoverPartial,
                                              {code, candidate, header.SessionStartText});
        askToRecover(Dialogs::Kind::Information, text, [this, completed, name = header.StudentName] {
            Client().StudentName = name; // the file's student goes on, not whoever used the window last
            if (completed)
                resendAnswers();
            else
                finishTest();
        });
        return;
    }
    }
}

void TFormDom::askToRecover(Dialogs::Kind kind, const QString &text, std::function<void()> then)
{
    m_dialogs.message(kind, text, Dialogs::Ok | Dialogs::Cancel, Dialogs::Ok,
                      [then = std::move(then)](Dialogs::Button pressed) {
                          if (pressed == Dialogs::Ok)
                              then();
                      });
}

void TFormDom::startFromBeginning(bool withTimesFile)
{
    AskStudentName([this, withTimesFile] {
        ClientState &c = Client();
        TestState &s = CurrentTest();
        PrepareFreshRun(c.StudentName, withTimesFile ? c.TimesFilePath : QString(), s.Model, s.Answers,
                        s.States);
        c.CurrentQuestion = 1;
        c.ClosedCount = 0;
        resumeTest();
    });
}

void TFormDom::resendAnswers()
{
    TestState &s = CurrentTest();
    s.Result = EvaluateTest(s.Model, s.States, s.Answers);
    MostraValutazione(); // the result panel, when shown, is this Test's
    ShowControlliEsito();
    requestDelivery();
}

void TFormDom::finishTest()
{
    ClientState &c = Client();
    TestState &s = CurrentTest();
    const FinishPoint at = PrepareFinish(c.TimesFilePath, s.Model, s.States);
    c.CurrentQuestion = quint8(at.CurrentQuestion);
    c.ClosedCount = quint8(at.ClosedCount);
    resumeTest();
}

void TFormDom::resumeTest()
{
    ensureTestScreen();
    const bool free = CurrentTest().Model.Header.FreeNavigation;
    m_testScreen->showStripFor(free);
    Riesegui();
}

void TFormDom::Riesegui()
{
    const ClientState &c = Client();
    Q_EMIT testRestartRequested(ProgressPercent(c.ClosedCount, CurrentTest().Model.Counts.QuestionCount));
}

// With every question already closed (CurrentQuestion 0), StartRun ends the Test at once: it is
// marked over, saved, scored and its answers delivered, as after the last question of a run.
void TFormDom::RestartAccepted()
{
    StartRun(Client().CurrentQuestion, true);
}
