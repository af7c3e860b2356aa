/*
 * Lays the notice panels over a Test and turns their buttons into steps of the run. A press on the
 * confirm/skip panel goes to the run, whose answer decides whether the panel stays, the next
 * question comes or a message is asked first. Each method that opens or closes a panel first calls
 * ensureNoticePanels, since the panel pointers are null until then.
 */
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/ResultPanel.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"

void TFormDom::ShowConfermaSalta()
{
    ensureNoticePanels();
    // A question of a type this client does not know has no answer to confirm: it can only be skipped.
    const bool known =
        questionOnScreen() && FamilyOfType(CurrentTest().Model.slot(Client().CurrentQuestion).Type) >= 0;
    m_testScreen->setUnderlay(0.5, false);
    m_confirm->ShowConfermaSalta(Client().CurrentExpired, known);
    updateStripAccess();
}

void TFormDom::HideConfermaSalta()
{
    ensureNoticePanels();
    m_testScreen->setUnderlay(1.0, questionOnScreen());
    m_confirm->HideConfermaSalta();
    updateStripAccess();
}

void TFormDom::ButtonConfermaSaltaClick(int tag)
{
    // Before SalvaScelte, so that keywords typed but not yet inserted are part of what it saves.
    if (m_run->confirmTakesTypedKeywords(tag))
        m_testScreen->BitBtnInserisciClick();
    // Only tag 0 saves the answer: for any other tag the && stops before SalvaScelte and missing
    // is false.
    const bool missing = tag == 0 && SalvaScelte(Client().CurrentQuestion);
    const TestRun::PanelStep step = m_run->panelAnswered(tag, missing);
    if (step == TestRun::PanelStep::StaysOpen)
        return;
    // Closed before any message or the next question, so the strip is worked out anew without this
    // panel.
    HideConfermaSalta();
    if (step == TestRun::PanelStep::Nothing) { // cancelled: back to the question's answer
        m_testScreen->focusAnswer();
    } else if (step == TestRun::PanelStep::Confirm || step == TestRun::PanelStep::Skip) {
        ProssimaDom(step == TestRun::PanelStep::Confirm ? 1 : 0);
    } else if (step == TestRun::PanelStep::TellTimeUp) {
        // OK is the only button, so the question is closed as confirmed (1) whatever is pressed,
        // unless it is no longer open by then.
        askAboutQuestion(Dialogs::Kind::Warning, TxtKeywordsNotInsertedTimeUp, Dialogs::Ok, Dialogs::Ok,
                         [this](Dialogs::Button) { ProssimaDom(1); });
    } else if (step == TestRun::PanelStep::AskMissingKeywords) {
        askAboutQuestion(Dialogs::Kind::Warning, TxtKeywordsNotInsertedAsk, Dialogs::Ok | Dialogs::Cancel,
                         Dialogs::Cancel, [this](Dialogs::Button pressed) {
                             if (pressed == Dialogs::Ok)
                                 ProssimaDom(1);
                             else
                                 m_testScreen->focusAnswer();
                         });
    }
}

void TFormDom::ShowWarningGlo()
{
    ensureNoticePanels();
    m_testScreen->dimUnderWarning();
    m_warning->ShowWarningGlo();
}

// The warning is gone: the question comes back as the confirm/skip panel leaves it.
void TFormDom::HideWarningGlo()
{
    ensureNoticePanels();
    m_testScreen->setUnderlay(1.0, !m_confirm->isVisible());
    m_warning->HideWarningGlo();
}

void TFormDom::ShowControlliEsito()
{
    ensureNoticePanels();
    hideWelcomePanel();
    // The counts show only if the Test's header allows it; the sending panel appears either way.
    m_result->setVisible(CurrentTest().Model.Header.ShowResult);
    m_sending->ShowControlliEsito();
}

void TFormDom::requestDelivery()
{
    // Recorded before the signal, because a directly connected slot runs inside the emit and may
    // already ask m_classroom.
    m_classroom.deliveryStarted();
    Q_EMIT answersDeliveryRequested();
}

void TFormDom::ShowDeliveryOutcome(bool sent, const QString &fingerprint)
{
    ensureNoticePanels();
    m_sending->ShowDeliveryOutcome(sent, fingerprint);
}

// The result takes the window: the Test screen goes, under the overlay.
void TFormDom::MostraValutazione()
{
    ensureNoticePanels();
    const TestState &s = CurrentTest();
    m_result->MostraValutazione(s.Result, s.Model.Counts);
    if (m_testScreen) // made by the first run
        m_testScreen->hideForResult();
    ui->ButtonMobileChiudiSys->hide();
    // Hidden directly: HideWarningGlo would bring the question back and uses m_testScreen, which
    // may be null here.
    m_warning->hide();
    ui->RectangleOverlay->show();
    m_confirm->hide();
}
