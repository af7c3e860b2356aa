#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/Fades.h"

namespace {
const QColor SendingGrey(0x97, 0x97, 0x97); // the grey nearest plain grey that reads on the panel
const QColor SentWhite(0xFF, 0xFF, 0xFF);
const QColor NotSentYellow(0xFF, 0xFF, 0x00);
} // namespace

// Dims (0.5, disabled) or restores (1, enabled) the question page, the Answer button and the instruction.
void TFormDom::setUnderlay(double opacity, bool enabled)
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelTextIstruz), static_cast<QWidget *>(ui->BitBtnRispondi),
          static_cast<QWidget *>(ui->PageControlDomande)}) {
        if (opacity < 1.0)
            FadeTo(w, opacity);
        else
            ClearFade(w);
    }
    ui->BitBtnRispondi->setEnabled(enabled);
    ui->PageControlDomande->setEnabled(enabled);
}

void TFormDom::ShowConfermaSalta()
{
    ensureNoticePanels();
    const bool expired = Client().CurrentExpired;
    ui->ButtonAnnulla->setEnabled(!expired);
    // A question of a type this client does not know has no answer to confirm: it can only be skipped.
    const bool known =
        questionOnScreen() && FamilyOfType(CurrentTest().Model.slot(Client().CurrentQuestion).Type) >= 0;
    ui->ButtonConferma->setEnabled(known);
    ui->LabelTitConferma->setText(ConfirmText(expired));
    setUnderlay(0.5, false);
    ui->PanelIMG->setEnabled(false);
    ui->PanelConferma->setEnabled(true);
    ui->PanelConferma->raise();
    FadeIn(ui->PanelConferma);
    updateStripAccess();
    (known ? ui->ButtonConferma : ui->ButtonSalta)->setFocus();
}

void TFormDom::HideConfermaSalta()
{
    ensureNoticePanels();
    setUnderlay(1.0, questionOnScreen());
    ui->PanelIMG->setEnabled(true);
    ui->PanelConferma->hide();
    updateStripAccess();
}

void TFormDom::ButtonConfermaSaltaClick(int tag)
{
    const bool missing = tag == 0 && SalvaScelte(Client().CurrentQuestion);
    const TestRun::PanelStep step = m_run->panelAnswered(tag, missing);
    if (step == TestRun::PanelStep::StaysOpen)
        return;
    HideConfermaSalta();
    if (step == TestRun::PanelStep::Confirm || step == TestRun::PanelStep::Skip) {
        ProssimaDom(step == TestRun::PanelStep::Confirm ? 1 : 0);
    } else if (step == TestRun::PanelStep::TellTimeUp) {
        askAboutQuestion(Dialogs::Kind::Warning, TxtKeywordsNotInsertedTimeUp, Dialogs::Ok, Dialogs::Ok,
                         [this](Dialogs::Button) { ProssimaDom(1); });
    } else if (step == TestRun::PanelStep::AskMissingKeywords) {
        askAboutQuestion(Dialogs::Kind::Warning, TxtKeywordsNotInsertedAsk, Dialogs::Ok | Dialogs::Cancel,
                         Dialogs::Cancel, [this](Dialogs::Button pressed) {
                             if (pressed == Dialogs::Ok)
                                 ProssimaDom(1);
                         });
    }
}

void TFormDom::ShowWarningGlo()
{
    ensureNoticePanels();
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PanelTextIstruz), static_cast<QWidget *>(ui->BitBtnRispondi),
          static_cast<QWidget *>(ui->PageControlDomande)})
        FadeTo(w, 0.5);
    ui->PanelWarningGlo->setEnabled(true);
    ui->PanelWarningGlo->raise();
    FadeIn(ui->PanelWarningGlo);
}

void TFormDom::HideWarningGlo()
{
    ensureNoticePanels();
    setUnderlay(1.0, !ui->PanelConferma->isVisible());
    ui->PanelIMG->setEnabled(true);
    ui->PanelWarningGlo->hide();
}

void TFormDom::ShowControlliEsito()
{
    ensureNoticePanels();
    ui->PageControlDomande->hide();
    hideWelcomePanel();
    ui->PanelEsito->setVisible(CurrentTest().Model.Header.ShowResult);
    ui->PanelEsitoInvio->show();
    ui->PanelEsitoInvio->raise();
    ui->ButtonInvia->hide();
    ui->ButtonChiudi->hide();
    SetTextColour(ui->LabelEsitoInvio, SendingGrey);
    ui->LabelEsitoInvio->setText(TxtSending);
    ui->AniIndicatorServer->show();
    ui->AniIndicatorServer->setEnabled(true);
}

void TFormDom::ButtonInviaClick()
{
    ShowControlliEsito();
    ui->ProgressBarRiinvio->setValue(ui->ProgressBarRiinvio->minimum());
    ui->ProgressBarRiinvio->show();
    requestDelivery();
}

void TFormDom::requestDelivery()
{
    m_classroom.deliveryStarted();
    Q_EMIT answersDeliveryRequested();
}

// The delivery is over: either the server has the answers, or the student is told the code that lets
// the teacher collect them, and may try again.
// A delivery the server took shows the fingerprint of what was sent, for the teacher to compare.
void TFormDom::ShowDeliveryOutcome(bool sent, const QString &fingerprint)
{
    ensureNoticePanels();
    SetTextColour(ui->LabelEsitoInvio, sent ? SentWhite : NotSentYellow);
    ui->ButtonChiudi->show();
    ui->ButtonInvia->setVisible(!sent);
    QString outcome = sent ? TxtAnswersSent : FillPlaceholders(TxtAnswersSavedLocally, {Client().TestCode});
    if (sent && !fingerprint.isEmpty()) // its two groups kept together on one line
        outcome += QLatin1Char('\n') +
                   FillPlaceholders(TxtAnswersFingerprint,
                                    {QString(fingerprint).replace(QLatin1Char(' '), QChar::Nbsp)});
    ui->LabelEsitoInvio->setText(outcome);
    ui->AniIndicatorServer->hide();
    ui->AniIndicatorServer->setEnabled(false);
    ui->ProgressBarRiinvio->hide();
    (sent ? ui->ButtonChiudi : ui->ButtonInvia)->setFocus();
}

void TFormDom::MostraValutazione()
{
    ensureNoticePanels();
    const TestState &s = CurrentTest();
    const ResultCounters &r = s.Result;
    const TestCounts &n = s.Model.Counts;
    const auto ratio = [](int count, int total) -> QString {
        return QString::number(count) + QStringLiteral(" / ") + QString::number(total);
    };
    ui->LabelRS->setText(ratio(r.CorrectSingle, n.SingleAndTrueFalseCount));
    ui->LabelRMTot->setText(ratio(r.TotalMultiple, n.MultipleAndSequenceCount));
    ui->LabelRMParz->setText(ratio(r.PartialMultiple, n.MultipleAndSequenceCount));
    ui->LabelCOMTot->setText(ratio(r.TotalCompletion, n.CompletionCount));
    ui->LabelCOMParz->setText(ratio(r.PartialCompletion, n.CompletionCount));
    ui->LabelSaltate->setText(QString::number(r.SkippedCount));
    for (QWidget *w :
         {static_cast<QWidget *>(ui->PageControlDomande), static_cast<QWidget *>(ui->PanelTextIstruz),
          static_cast<QWidget *>(ui->PanelNav), static_cast<QWidget *>(ui->TMSFMXGridDomande),
          static_cast<QWidget *>(ui->ButtonMobileChiudiSys), static_cast<QWidget *>(ui->PanelWarningGlo),
          static_cast<QWidget *>(ui->PanelIMG)})
        if (w) // the Test screen's parts are made by the first run
            w->hide();
    if (ui->PanelIMG)
        ui->PanelIMG->setEnabled(false);
    ui->RectangleOverlay->show();
    ui->PanelConferma->hide();
}
