/*
 * Ties a Test's run to the screen that shows it. StartRun readies the screen and then starts the
 * run; from there the run reports through the signals connected in makeRun, and the window hands
 * them to the Test screen, the result panel or the dialogs. A chosen question goes the other way,
 * through enterQuestion into the run and then onto the screen. Much of this code uses m_testScreen
 * and m_run without a check, which is why StartRun calls ensureTestScreen before anything else.
 */
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestLoader.h"
#include "quiz/TestState.h"
#include "run/RunSaving.h"
#include "screen/AccessScreen.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/ResultPanel.h"
#include "screen/ScreenLooks.h"
#include "screen/TestScreen.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

namespace {
// A language number without an entry of its own gets the first example's name.
QString exampleTestCode(quint8 language)
{
    return ExampleTestNames.value(language, ExampleTestNames.first());
}
} // namespace

void TFormDom::ButtonProvaClick()
{
    // The name is asked first because LoadTest takes it; loading and starting wait in the
    // callback.
    AskStudentName([this] {
        ClientState &c = Client();
        TestState &s = CurrentTest();
        SetTestFilePaths(c, exampleTestCode(c.Language));
        // A failed load ends here, before NoServerSession is touched and before any run starts.
        if (!LoadTest(c.TestFilePath, c.StudentName, s.Model, s.Answers, s.States)) {
            m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtTestFileMissing, {c.TestFilePath}));
            return;
        }
        // Set before the run starts: endTest reads it to choose between showing the result here
        // and going on with the server.
        c.NoServerSession = 1;
        StartRun(1, false);
    });
}

// The screen is filled before the run starts, because the run's signals draw on it: questionDue
// selects a cell in a strip that Inizializza must already have reset. The strip's access is asked
// for last, since it depends on the state the run has reached.
void TFormDom::StartRun(int startSlot, bool withServer)
{
    ensureTestScreen();
    m_testScreen->Inizializza(startSlot);
    m_access->hide();
    ShowDomanda();
    m_run->start(startSlot, withServer);
    updateStripAccess();
}

void TFormDom::ShowDomanda()
{
    hideWelcomePanel();
    ui->RectangleOverlay->hide();
}

void TFormDom::SelectQuestion(int slot)
{
    m_testScreen->SelectQuestion(slot);
}

// The student, or the run, chose a question: the run enters it, then the screen shows it.
void TFormDom::enterQuestion(int slot)
{
    m_run->enter(slot);
    m_testScreen->CaricaDomanda();
}

void TFormDom::ProssimaDom(quint8 outcome)
{
    m_run->close(outcome);
}

// The old run is destroyed before its timers are replaced, as it was made on *m_runTimers. A new
// run is made at once only when the Test screen already exists.
void TFormDom::useRunTimers(std::unique_ptr<RunTimers> timers)
{
    m_run.reset();
    m_runTimers = std::move(timers);
    if (m_testScreen)
        makeRun();
}

// The run's events go to the Test screen; both are made when the first Test starts, so a start that
// never runs a Test never builds the Test's model.
void TFormDom::makeRun()
{
    m_run =
        std::make_unique<TestRun>(Client(), CurrentTest(), *m_runTimers, FileSaving(Client(), CurrentTest()));
    TestRun *r = m_run.get();
    // The screen needs the run's pointer to tell whether a question is open.
    if (m_testScreen)
        m_testScreen->setRun(r);
    // The lambdas look up m_testScreen when a signal comes, not when it is connected.
    connect(r, &TestRun::questionDue, this, [this](int slot) { m_testScreen->showNextQuestion(slot); });
    connect(r, &TestRun::questionClosed, this,
            [this](int slot, int outcome) { m_testScreen->showClosedQuestion(slot, outcome); });
    connect(r, &TestRun::answerDelayOver, this, &TFormDom::TimerRispondiTimer);
    connect(r, &TestRun::secondCounted, this, [this] { m_testScreen->showTimeLeft(); });
    connect(r, &TestRun::lastMinuteReached, this, &TFormDom::showLastMinute);
    connect(r, &TestRun::timeNoticeDue, this,
            [this](TimeNotice notice) { m_testScreen->announceTime(notice); });
    connect(r, &TestRun::questionExpired, this, &TFormDom::ShowConfermaSalta);
    connect(r, &TestRun::answersNotSaved, this, &TFormDom::showSaveFailure);
    connect(r, &TestRun::progressReported, this, &TFormDom::progressReportRequested);
    connect(r, &TestRun::finished, this, &TFormDom::endTest);
    connect(r, &TestRun::deliveryRequested, this, &TFormDom::requestDelivery);
    connect(r, &TestRun::keepAliveDue, this, &TFormDom::keepAliveRequested);
}

// The Test is over and scored: its result is shown here; with a server the answers go on to it.
void TFormDom::endTest()
{
    m_testScreen->preparedPictures().discard(); // no question is shown again: the prepared pictures go
    MostraValutazione();
    // Without a server the Test's own header decides whether the student sees the result.
    if (Client().NoServerSession) {
        m_result->setVisible(CurrentTest().Model.Header.ShowResult);
        m_result->raise();
        return;
    }
    ShowControlliEsito();
}

void TFormDom::showSaveFailure()
{
    // The run is told that the notice was closed whether or not the question is still on, so both
    // arguments are ignored.
    showWaitingMessage(Dialogs::Kind::Error, TxtCannotSaveAnswers, Dialogs::Ok, Dialogs::Ok,
                       [this](Dialogs::Button, bool) { m_run->saveNoticeClosed(); });
}

void TFormDom::showLastMinute()
{
    ShowWarningGlo();
    m_testScreen->startLastMinuteLook();
}

void TFormDom::TimerRispondiTimer()
{
    // The screen cannot see the confirm panel, so it is told here whether the panel is up.
    m_testScreen->TimerRispondiTimer(!m_confirm->isHidden());
}

void TFormDom::BitBtnRispondiClick()
{
    // The run decides whether the press needs the confirm panel, the same one shown when a
    // question's time expires.
    if (m_run->answerPressed())
        ShowConfermaSalta();
}

void TFormDom::CaricaDomanda()
{
    m_testScreen->CaricaDomanda();
}

void TFormDom::prepareFormulaPictures(int fromSlot)
{
    m_testScreen->prepareFormulaPictures(fromSlot);
}

PreparedPictures &TFormDom::preparedPictures()
{
    return m_testScreen->preparedPictures();
}

const FormulaPictures &TFormDom::formulaPictures() const
{
    return m_testScreen->formulaPictures();
}

bool TFormDom::SalvaScelte(int slot)
{
    return m_testScreen->SalvaScelte(slot);
}

// For messages that concern the open question: the answer reaches the caller only if the run says
// the message still applies, and is dropped otherwise.
void TFormDom::askAboutQuestion(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                                Dialogs::Button defaultButton, std::function<void(Dialogs::Button)> then)
{
    showWaitingMessage(kind, text, buttons, defaultButton,
                       [then = std::move(then)](Dialogs::Button pressed, bool stillOn) {
                           if (stillOn)
                               then(pressed);
                       });
}

void TFormDom::showWaitingMessage(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                                  Dialogs::Button defaultButton,
                                  std::function<void(Dialogs::Button, bool)> then)
{
    // The ticket identifies this message to the run and is kept by value until the answer. The
    // strip is updated after the run knows of the message, so that stripFree can take it into
    // account.
    const TestRun::Ticket ticket = m_run->messageOpened();
    updateStripAccess();
    m_dialogs.message(kind, text, buttons, defaultButton,
                      [this, ticket, then = std::move(then)](Dialogs::Button pressed) {
                          // The run is told first, then the strip is updated, and the caller's
                          // step comes last, so it starts from a run that no longer counts this
                          // message as open.
                          const bool stillOn = m_run->messageAnswered(ticket);
                          updateStripAccess();
                          then(pressed, stillOn);
                      });
}

void TFormDom::updateStripAccess()
{
    m_testScreen->updateStripAccess(m_run->stripFree());
}
