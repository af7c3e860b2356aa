#include "TFormDom.h"

#include "TFormDomControls.h"

#include "AnswerFiles.h"
#include "ClientState.h"
#include "Fades.h"
#include "Folders.h"
#include "Placeholders.h"
#include "QuestionStrip.h"
#include "RunRules.h"
#include "ScreenLooks.h"
#include "TestLoader.h"
#include "TestSession.h"
#include "Texts.h"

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
        TestSession &s = Session();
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
    const TestModel &m = Session().Model;
    ui->TMSFMXGridDomande->setVisible(m.Header.FreeNavigation);
    ui->TMSFMXGridDomande->setEnabled(m.Header.FreeNavigation);
    m_strip->setFreeNavigation(m.Header.FreeNavigation);
    for (QWidget *w : {static_cast<QWidget *>(ui->LabelFissoTempo), static_cast<QWidget *>(ui->LabelTempo),
                       static_cast<QWidget *>(ui->TMSFMXLEDBarTempo)})
        w->setVisible(m.Effective.TimeLimited);
    ui->LabelFissoTempo->setText(TimeLeftText(m.Effective.WholeTestTiming));
    Client().CurrentQuestion = quint8(startSlot);
    Inizializza(startSlot);
    ShowDomanda();
    if (withServer) {
        TimerSalvaTemp.start();
        TimerAlive.start();
    }
}

void TFormDom::Inizializza(int startSlot)
{
    ensureTestScreen();
    ClientState &c = Client();
    TestSession &s = Session();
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

    c.ClosedCount = 0;
    m_strip->reset(s.Model.Counts.QuestionCount);
    for (int i = 1; i <= s.Model.Counts.QuestionCount; ++i)
        if (s.States[i].Closed) {
            ++c.ClosedCount;
            m_strip->setLook(i, ClosedLook(s.States[i].Outcome));
        }
    ui->PanelIMG->setEnabled(true);
    c.TestClosed = 0;
    c.CurrentQuestion = quint8(startSlot);
    // The preparation starts before the first question shows, and goes on while the student reads it.
    prepareFormulaPictures(startSlot);
    c.GridSelecting = 1;
    m_strip->selectByProgram(startSlot);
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
    const QuestionStates &states = Session().States;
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
    ClientState &c = Client();
    TestSession &s = Session();
    if (!c.NoServerSession)
        Q_EMIT progressReportRequested();
    s.States[c.CurrentQuestion].Outcome = outcome;
    s.States[c.CurrentQuestion].Closed = 1;
    ++c.ClosedCount;
    m_strip->setLook(c.CurrentQuestion, ClosedLook(outcome));
    const int next = NextOpenSlot(s.States, s.Model.Counts.QuestionCount);
    c.TestClosed = next == 0 ? 1 : 0;
    if (!saveAnswers()) {
        showSaveFailure({});
        return;
    }
    if (next != 0) {
        c.GridSelecting = 1;
        m_strip->selectByProgram(next);
        c.GridSelecting = 0;
        return;
    }
    TimerDomanda.stop();
    TimerSalvaTemp.stop();
    endTest();
}

// The Test is over: scored and shown here; with a server the answers go on to it.
void TFormDom::endTest()
{
    m_prepared.discard(); // no question is shown again: the prepared pictures go
    TestSession &s = Session();
    s.Result = EvaluateTest(s.Model, s.States, s.Answers);
    MostraValutazione();
    if (Client().NoServerSession) {
        ui->PanelEsito->setVisible(s.Model.Header.ShowResult);
        ui->PanelEsito->raise();
        return;
    }
    ShowControlliEsito();
    Q_EMIT answersDeliveryRequested();
}

bool TFormDom::saveAnswers()
{
    const ClientState &c = Client();
    const TestSession &s = Session();
    const AnswerFileHeader header{c.TestClosed,           c.CurrentQuestion, c.SessionStartText,
                                  s.Model.Header.TestTag, c.StudentName,     c.ClientId};
    return SaveAnswers(c.AnswersFilePath, header, s.Answers, s.States);
}

void TFormDom::showSaveFailure(std::function<void()> then)
{
    m_dialogs.show(Dialogs::Kind::Error, TxtCannotSaveAnswers, std::move(then));
}

void TFormDom::TimerDomandaTimer()
{
    ClientState &c = Client();
    TestSession &s = Session();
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
    const TestSession &s = Session();
    const bool whole = s.Model.Effective.WholeTestTiming;
    const QuestionState &entry = s.States[TimedEntry(s.Model.Effective, c.CurrentQuestion)];
    ui->LabelTempo->setText(TimeLeftClock(entry, whole));
    ui->TMSFMXLEDBarTempo->setValue(TimeBarValue(entry, ui->TMSFMXLEDBarTempo->maximum()));
}

void TFormDom::TimerRispondiTimer()
{
    ui->BitBtnRispondi->setEnabled(true);
    TimerRispondi.stop();
}

void TFormDom::TimerSalvaTempTimer()
{
    const TestSession &s = Session();
    if (s.Model.Effective.TimeLimited)
        SaveTimes(Client().TimesFilePath, s.Model, s.States);
}

void TFormDom::placePicturePanel()
{
    const int side = ui->PanelNav->height();
    ui->PanelIMG->setGeometry(width() - side, ui->PanelNav->y(), side, side);
    ui->PanelIMG->raise();
}
