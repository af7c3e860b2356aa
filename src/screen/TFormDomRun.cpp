#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/AnswerFiles.h"
#include "quiz/RunRules.h"
#include "quiz/TestLoader.h"
#include "quiz/TestState.h"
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
    Client().CurrentQuestion = quint8(startSlot);
    Inizializza(startSlot);
    updateStripAccess();
    ShowDomanda();
    if (withServer) {
        TimerSalvaTemp.start();
        TimerAlive.start();
    }
    if (Client().CurrentQuestion != 0)
        return;
    // No question open (a Test without questions): the Test ends as it starts, and with a server its
    // empty answers are delivered like any others.
    Client().TestClosed = 1;
    if (!saveAnswers()) {
        showSaveFailure({});
        return;
    }
    closeTest();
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
    c.ClosedCount = quint8(ClosedQuestionCount(s.States, n));
    m_strip->reset(n);
    for (int i = 1; i <= n; ++i)
        if (s.States[i].Closed)
            m_strip->setLook(i, ClosedLook(s.States[i].Outcome));
    ui->PanelIMG->setEnabled(true);
    ui->BitBtnRispondi->setEnabled(false); // until a question shows
    c.TestClosed = 0;
    m_runOver = false;
    m_openMessages = 0;
    // A start slot outside the Test gives way to the lowest open question; 0 when none is open.
    const int first = startSlot >= 1 && startSlot <= n ? startSlot : NextOpenSlot(s.States, n);
    c.CurrentQuestion = quint8(first);
    if (first == 0)
        return;
    // The preparation starts before the first question shows, and goes on while the student reads it.
    prepareFormulaPictures(first);
    c.GridSelecting = 1;
    m_strip->selectByProgram(first);
    c.GridSelecting = 0;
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
    c.CurrentQuestion = quint8(slot);
    m_strip->setLook(slot, QuestionStrip::Look::Current);
    CaricaDomanda();
}

void TFormDom::ProssimaDom(quint8 outcome)
{
    if (!questionOnScreen())
        return;
    ClientState &c = Client();
    TestState &s = CurrentTest();
    const int n = s.Model.Counts.QuestionCount;
    s.States[c.CurrentQuestion].Outcome = outcome;
    s.States[c.CurrentQuestion].Closed = 1;
    // Counted from the records: closing again after a failed save counts the question once.
    c.ClosedCount = quint8(ClosedQuestionCount(s.States, n));
    m_strip->setLook(c.CurrentQuestion, ClosedLook(outcome));
    const int next = NextOpenSlot(s.States, n);
    c.TestClosed = next == 0 ? 1 : 0;
    if (!saveAnswers()) {
        showSaveFailure({});
        return;
    }
    // The figure taken after the count, once the closing is saved: the last question reports 100.
    if (!c.NoServerSession)
        Q_EMIT progressReportRequested(ProgressPercent(c.ClosedCount, n));
    if (next != 0) {
        c.GridSelecting = 1;
        m_strip->selectByProgram(next);
        c.GridSelecting = 0;
        return;
    }
    closeTest();
}

// Every question is closed and saved.
void TFormDom::closeTest()
{
    TimerDomanda.stop();
    TimerSalvaTemp.stop();
    endTest();
}

// The Test is over: scored and shown here; with a server the answers go on to it, once.
void TFormDom::endTest()
{
    if (m_runOver)
        return;
    m_runOver = true;
    m_prepared.discard(); // no question is shown again: the prepared pictures go
    TestState &s = CurrentTest();
    s.Result = EvaluateTest(s.Model, s.States, s.Answers);
    MostraValutazione();
    if (Client().NoServerSession) {
        ui->PanelEsito->setVisible(s.Model.Header.ShowResult);
        ui->PanelEsito->raise();
        return;
    }
    ShowControlliEsito();
    requestDelivery();
}

bool TFormDom::saveAnswers()
{
    const ClientState &c = Client();
    const TestState &s = CurrentTest();
    const AnswerFileHeader header{c.TestClosed,           c.CurrentQuestion, c.SessionStartText,
                                  s.Model.Header.TestTag, c.StudentName,     c.ClientId};
    return SaveAnswers(c.AnswersFilePath, header, s.Answers, s.States);
}

void TFormDom::showSaveFailure(std::function<void()> then)
{
    showWaitingMessage(Dialogs::Kind::Error, TxtCannotSaveAnswers, Dialogs::Ok, Dialogs::Ok,
                       [then = std::move(then)](Dialogs::Button) {
                           if (then)
                               then();
                       });
}

void TFormDom::TimerDomandaTimer()
{
    if (!questionOnScreen()) {
        TimerDomanda.stop();
        return;
    }
    ClientState &c = Client();
    TestState &s = CurrentTest();
    const Timing &timing = s.Model.Effective;
    const TickOutcome tick = AccountSecond(s.States, timing, c.CurrentQuestion);
    c.CurrentExpired = tick.Expired;
    c.LastMinute = tick.LastMinute;
    if (tick.Expired) {
        TimerDomanda.stop();
        if (!timing.WholeTestTiming) {
            ShowConfermaSalta();
        } else if (c.NoServerSession) {
            endTest();
        } else {
            c.TestClosed = 1;
            for (int i = 1; i <= s.Model.Counts.QuestionCount; ++i)
                s.States[i].Closed = 1;
            if (saveAnswers()) {
                TimerSalvaTemp.stop();
                endTest();
            } else {
                // One message at a time: the next attempt comes once the student has closed it.
                showSaveFailure([this] { TimerDomanda.start(); });
            }
        }
        return;
    }
    showTimeLeft();
    if (c.LastMinute && timing.WholeTestTiming && !c.LastMinuteWarned) {
        c.LastMinuteWarned = 1;
        ShowWarningGlo();
        startLastMinuteLook();
    }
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
            [this](const QVariant &colour) { setTextColour(ui->LabelTempo, colour.value<QColor>()); });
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
    TimerRispondi.stop();
    // Not under the confirm/skip panel (a question's time may run out first) nor without a question.
    ui->BitBtnRispondi->setEnabled(questionOnScreen() && ui->PanelConferma->isHidden());
}

bool TFormDom::questionOnScreen() const
{
    const int current = Client().CurrentQuestion;
    return !m_runOver && current >= 1 && current <= CurrentTest().Model.Counts.QuestionCount;
}

TFormDom::QuestionTicket TFormDom::questionTicket() const
{
    return {Client().CurrentQuestion, m_showing, Client().CurrentExpired != 0};
}

bool TFormDom::stillOn(const QuestionTicket &ticket) const
{
    const ClientState &c = Client();
    return questionOnScreen() && !c.TestClosed && c.CurrentQuestion == ticket.slot &&
           m_showing == ticket.showing && !CurrentTest().States[ticket.slot].Closed &&
           (ticket.expired || !c.CurrentExpired);
}

void TFormDom::askAboutQuestion(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                                Dialogs::Button defaultButton, std::function<void(Dialogs::Button)> then)
{
    const QuestionTicket ticket = questionTicket();
    showWaitingMessage(kind, text, buttons, defaultButton,
                       [this, ticket, then = std::move(then)](Dialogs::Button pressed) {
                           if (stillOn(ticket))
                               then(pressed);
                       });
}

void TFormDom::showWaitingMessage(Dialogs::Kind kind, const QString &text, Dialogs::Buttons buttons,
                                  Dialogs::Button defaultButton, std::function<void(Dialogs::Button)> then)
{
    ++m_openMessages;
    updateStripAccess();
    m_dialogs.message(kind, text, buttons, defaultButton,
                      [this, then = std::move(then)](Dialogs::Button pressed) {
                          m_openMessages = std::max(0, m_openMessages - 1); // a new run starts from 0
                          updateStripAccess();
                          then(pressed);
                      });
}

void TFormDom::updateStripAccess()
{
    const bool free = CurrentTest().Model.Header.FreeNavigation;
    const bool waiting = !ui->PanelConferma->isHidden() || m_openMessages > 0;
    ui->TMSFMXGridDomande->setEnabled(free && !waiting);
    m_strip->setFreeNavigation(free && !waiting);
}

void TFormDom::TimerSalvaTempTimer()
{
    const TestState &s = CurrentTest();
    if (s.Model.Effective.TimeLimited)
        SaveTimes(Client().TimesFilePath, s.Model, s.States);
}

void TFormDom::placePicturePanel()
{
    const int side = ui->PanelNav->height();
    ui->PanelIMG->setGeometry(width() - side, ui->PanelNav->y(), side, side);
    ui->PanelIMG->raise();
}
