#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/RunRules.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"
#include "run/RunSaving.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/ResultPanel.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Folders.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/Fades.h"
#include "widgets/QuestionStrip.h"

#include <QVariantAnimation>

namespace {
const QColor LastMinuteColour(0xFF, 0xA5, 0x00); // orange

QString exampleTestCode(quint8 language)
{
    return ExampleTestNames.value(language, ExampleTestNames.first());
}
} // namespace

void TFormDom::ButtonProvaClick()
{
    AskStudentName([this] {
        ClientState &c = Client();
        TestState &s = CurrentTest();
        SetTestFilePaths(c, exampleTestCode(c.Language));
        if (!LoadTest(c.TestFilePath, c.StudentName, s.Model, s.Answers, s.States)) {
            m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtTestFileMissing, {c.TestFilePath}));
            return;
        }
        c.NoServerSession = 1;
        StartRun(1, false);
    });
}

void TFormDom::StartRun(int startSlot, bool withServer)
{
    ensureTestScreen();
    const TestModel &m = CurrentTest().Model;
    ui->TMSFMXGridDomande->setVisible(m.Header.FreeNavigation);
    for (QWidget *w : {static_cast<QWidget *>(ui->LabelFissoTempo), static_cast<QWidget *>(ui->LabelTempo),
                       static_cast<QWidget *>(ui->TMSFMXLEDBarTempo)})
        w->setVisible(m.Effective.TimeLimited);
    ui->LabelFissoTempo->setText(TimeLeftText(m.Effective.WholeTestTiming));
    Inizializza(startSlot);
    ShowDomanda();
    m_run->start(startSlot, withServer);
    updateStripAccess();
}

void TFormDom::Inizializza(int startSlot)
{
    ensureTestScreen();
    ClientState &c = Client();
    TestState &s = CurrentTest();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelNav), static_cast<QWidget *>(ui->PageControlDomande),
          static_cast<QWidget *>(ui->LayoutTestInfo), static_cast<QWidget *>(ui->PanelTextIstruz)})
        w->show();
    ui->PanelAccess->hide();
    ui->ImageTextIstruz->hide();
    m_runStarted = true;
    placePicturePanel();

    QString student = c.StudentName;
    student.remove(s.Model.Header.AlternativeTimingMarker, Qt::CaseSensitive);
    ui->LabelNomeStu->setText(student + QStringLiteral(" (") + c.ClientId + QLatin1Char(')'));
    ui->LabelNomeDoc->setText(TxtTeacherPrefix + s.Model.Header.TestTeacherName);
    ui->LabelClasse->setText(TxtClassPrefix + s.Model.Header.TestClassName);
    ui->LabelMateria->setText(TxtTestOf + s.Model.Header.TestSubject);

    const int n = s.Model.Counts.QuestionCount;
    m_strip->reset(n);
    for (int i = 1; i <= n; ++i)
        if (s.States[i].Closed)
            m_strip->setLook(i, ClosedLook(s.States[i].Outcome));
    ui->PanelIMG->setEnabled(true);
    ui->BitBtnRispondi->setEnabled(false); // until a question shows
    // The preparation starts before the first question shows, and goes on while the student reads it.
    if (const int first = StartSlot(s.States, n, startSlot))
        prepareFormulaPictures(first);
}

void TFormDom::ShowDomanda()
{
    hideWelcomePanel();
    ui->RectangleOverlay->hide();
}

void TFormDom::SelectQuestion(int slot)
{
    ClientState &c = Client();
    const QuestionStates &states = CurrentTest().States;
    if (!c.GridSelecting && c.CurrentQuestion > 0)
        SalvaScelte(c.CurrentQuestion);
    if (c.CurrentQuestion > 0 && !states[c.CurrentQuestion].Closed)
        m_strip->setLook(c.CurrentQuestion, QuestionStrip::Look::Open);
    m_strip->setLook(slot, QuestionStrip::Look::Current);
    m_run->enter(slot);
    CaricaDomanda();
}

// The run's next question is chosen in the strip by the program, which shows it.
void TFormDom::showNextQuestion(int slot)
{
    ClientState &c = Client();
    c.GridSelecting = 1;
    m_strip->selectByProgram(slot);
    c.GridSelecting = 0;
}

void TFormDom::showClosedQuestion(int slot, int outcome)
{
    m_strip->setLook(slot, ClosedLook(quint8(outcome)));
}

void TFormDom::ProssimaDom(quint8 outcome)
{
    m_run->close(outcome);
}

void TFormDom::useRunTimers(std::unique_ptr<RunTimers> timers)
{
    m_run.reset();
    m_runTimers = std::move(timers);
    makeRun();
}

void TFormDom::makeRun()
{
    m_run =
        std::make_unique<TestRun>(Client(), CurrentTest(), *m_runTimers, FileSaving(Client(), CurrentTest()));
    TestRun *r = m_run.get();
    connect(r, &TestRun::questionDue, this, &TFormDom::showNextQuestion);
    connect(r, &TestRun::questionClosed, this, &TFormDom::showClosedQuestion);
    connect(r, &TestRun::answerDelayOver, this, &TFormDom::TimerRispondiTimer);
    connect(r, &TestRun::secondCounted, this, &TFormDom::showTimeLeft);
    connect(r, &TestRun::lastMinuteReached, this, &TFormDom::showLastMinute);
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
    m_prepared.discard(); // no question is shown again: the prepared pictures go
    MostraValutazione();
    if (Client().NoServerSession) {
        m_result->setVisible(CurrentTest().Model.Header.ShowResult);
        m_result->raise();
        return;
    }
    ShowControlliEsito();
}

void TFormDom::showSaveFailure()
{
    showWaitingMessage(Dialogs::Kind::Error, TxtCannotSaveAnswers, Dialogs::Ok, Dialogs::Ok,
                       [this](Dialogs::Button, bool) { m_run->saveNoticeClosed(); });
}

void TFormDom::showLastMinute()
{
    ShowWarningGlo();
    startLastMinuteLook();
}

void TFormDom::startLastMinuteLook()
{
    ui->LabelFissoTempo->clear();
    ui->LabelFissoTempo->hide(); // the clock takes its place
    QFont big = ui->LabelTempo->font();
    big.setPointSizeF(big.pointSizeF() + 10);
    ui->LabelTempo->setFont(big);
    auto *blink = new QVariantAnimation(ui->LabelTempo);
    blink->setDuration(2 * FadeMs);
    blink->setKeyValueAt(0.0, QColor(Qt::white));
    blink->setKeyValueAt(0.5, LastMinuteColour);
    blink->setKeyValueAt(1.0, QColor(Qt::white));
    blink->setLoopCount(-1);
    connect(blink, &QVariantAnimation::valueChanged, ui->LabelTempo,
            [this](const QVariant &colour) { SetTextColour(ui->LabelTempo, colour.value<QColor>()); });
    blink->start();
}

void TFormDom::showTimeLeft()
{
    const ClientState &c = Client();
    const TestState &s = CurrentTest();
    const bool whole = s.Model.Effective.WholeTestTiming;
    const QuestionState &entry = s.States[TimedEntry(s.Model.Effective, c.CurrentQuestion)];
    ui->LabelTempo->setText(TimeLeftClock(entry, whole));
    ui->TMSFMXLEDBarTempo->setValue(TimeBarValue(entry, ui->TMSFMXLEDBarTempo->maximum()));
}

void TFormDom::TimerRispondiTimer()
{
    // Not under the confirm/skip panel (a question's time may run out first) nor without a question.
    ui->BitBtnRispondi->setEnabled(questionOnScreen() && m_confirm->isHidden());
}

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
    const TestRun::Ticket ticket = m_run->messageOpened();
    updateStripAccess();
    m_dialogs.message(kind, text, buttons, defaultButton,
                      [this, ticket, then = std::move(then)](Dialogs::Button pressed) {
                          const bool stillOn = m_run->messageAnswered(ticket);
                          updateStripAccess();
                          then(pressed, stillOn);
                      });
}

void TFormDom::updateStripAccess()
{
    const bool free = m_run->stripFree();
    ui->TMSFMXGridDomande->setEnabled(free);
    m_strip->setFreeNavigation(free);
}

void TFormDom::placePicturePanel()
{
    const int side = ui->PanelNav->height();
    ui->PanelIMG->setGeometry(width() - side, ui->PanelNav->y(), side, side);
    ui->PanelIMG->raise();
}
