// What the server link reports, carried out on the window: the workstation's connection status, the
// sending attempts, the notices that end a Test request, and the end of every operation
// (DoDialogAction). The link hands over values; only here are they written into the client state.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/AccessScreen.h"
#include "screen/ScreenLooks.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"
#include "widgets/SvgIcon.h"

#include <utility>

namespace {
void keepTestFiles(ClientState &c, const LinkResult &r)
{
    if (r.TestCode.isEmpty())
        return;
    c.TestCode = r.TestCode;
    c.TestFilePath = r.TestFilePath;
    c.AnswersFilePath = r.AnswersFilePath;
    c.TimesFilePath = r.TimesFilePath;
}
} // namespace

void TFormDom::AggiornaLabel(bool connected, bool ready)
{
    ensureWelcomePanel();
    m_classroom.connectionShown(connected, ready);
    m_welcome->AggiornaLabel(connectionStatus(connected));
    showSessionButtons();
    if (m_testScreen)
        m_testScreen->showConnected(connected);
}

void TFormDom::showSessionButtons()
{
    Client().LinkConnected = m_classroom.linkUp() ? 1 : 0;
    if (!m_welcome) // made with the first connection
        return;
    m_access->enableExample(!m_classroom.linkUp());
    m_welcome->showButtons(sessionButtons());
}

ConnectionStatus TFormDom::connectionStatus(bool connected) const
{
    const ClientState &c = Client();
    return {connected, c.RemoteMode != 0, c.ClientId, c.ServerIP + QLatin1Char(':') + c.ServerPort};
}

WelcomeButtons TFormDom::sessionButtons() const
{
    // The local address's tools serve local access only.
    return {.Request = m_classroom.requestAllowed(),
            .LocalTools = !m_classroom.linkUp() && !Client().RemoteMode,
            .Tools = m_classroom.toolsAllowed()};
}

void TFormDom::ShowConnectionResult(const LinkResult &result)
{
    Client().NoServerSession = 0;
    AggiornaLabel(result.Connected, result.TestReady);
    if (!result.Connected) // the link opens it again: meanwhile the student sees it is waiting
        m_access->showWaiting(true);
}

void TFormDom::linkGone()
{
    const bool reopen = m_classroom.linkLost();
    if (m_classroom.phase() == ClassroomPhase::Connecting)
        AggiornaLabel(false, false);
    else
        showSessionButtons(); // a Test runs or is over: its answers are kept here meanwhile
    if (reopen)
        LaunchConnThread();
}

void TFormDom::ShowConnectAttempt(int attempt)
{
    ensureNoticePanels();
    m_sending->ShowConnectAttempt(attempt);
}

void TFormDom::ShowTestNotice(const LinkResult &result)
{
    keepTestFiles(Client(), result);
    ensureWelcomePanel();
    stopWaitIndicator();
    endTestRequest(result);
    switch (result.Notice) {
    case TestNotice::WrongFormat:
        m_dialogs.show(Dialogs::Kind::Error, TxtTestFormatWrong);
        break;
    case TestNotice::ReceiveError:
        m_dialogs.show(Dialogs::Kind::Error, TxtTestReceiveError);
        break;
    case TestNotice::AlreadyPerformed: {
        m_dialogs.show(Dialogs::Kind::Warning, TxtTestAlreadyDone);
        WelcomeButtons refused = sessionButtons();
        refused.Request = false; // the same Test would come again
        m_welcome->showButtons(refused);
        break;
    }
    case TestNotice::None:
        break;
    }
}

void TFormDom::stopWaitIndicator()
{
    m_access->showWaiting(false);
}

// A Test request ended: with the Test, which starts now, or without (a notice, a cancel, a link that
// went). A close asked meanwhile is decided again once the outcome is on screen.
void TFormDom::endTestRequest(const LinkResult &result)
{
    const bool asked = m_classroom.phase() == ClassroomPhase::Requesting;
    if (asked && result.Test) {
        ClientState &c = Client();
        keepTestFiles(c, result);
        c.ProgressPercent = result.ProgressPercent;
        TestState &s = CurrentTest();
        s.Model = result.Test->Model;
        s.Answers = result.Test->Answers;
        s.States = result.Test->States;
        m_classroom.requestEnded(true);
        StartRun(1, true);
    } else {
        m_classroom.requestEnded(false);
    }
    if (result.LinkDown) // after the outcome: a Test that came runs on, answers kept locally
        linkGone();
    showSessionButtons();
    if (std::exchange(m_closeWanted, false))
        close();
}

void TFormDom::DoDialogAction(const LinkResult &result)
{
    stopWaitIndicator();
    if (result.Operation == opRequestTest) {
        endTestRequest(result);
        return;
    }
    if (result.LinkDown && result.Operation != opStop)
        linkGone();
    switch (result.Operation) {
    case opConnect:
        ShowConnectionResult(result);
        break;
    case opSendAnswers:
        m_classroom.deliveryEnded(!result.LinkDown);
        showSessionButtons();
        ShowDeliveryOutcome(result.Sent, result.Fingerprint);
        break;
    case opClearFiles:
        if (result.ClearGranted)
            m_welcome->ClearServiceFiles();
        else
            m_dialogs.show(Dialogs::Kind::Warning, TxtClearNotEnabled);
        break;
    case opRestartTest:
        m_classroom.testRunning();
        showSessionButtons();
        RestartAccepted();
        break;
    case opStop:
        endStop(result);
        break;
    case opRequestTest:
    case opProgress:
    case opKeepAlive:
        break;
    }
}

// Leave to close: the window closes, after a word when the server could not be told. A refusal, or a
// reply that could not be read, leaves it open with the reason.
void TFormDom::endStop(const LinkResult &result)
{
    m_classroom.leaveAnswered();
    if (result.LinkDown)
        m_classroom.linkLost();
    Client().StopAccepted = result.StopGranted ? 1 : 0;
    if (!result.StopGranted) {
        m_dialogs.show(Dialogs::Kind::Warning, TxtCloseNotAllowed);
        return;
    }
    if (result.Outcome != LinkOutcome::AlreadyDisconnected) {
        Chiudi();
        return;
    }
    m_dialogs.show(Dialogs::Kind::Warning, TxtDisconnectError, [this] {
        if (m_run) // made with the first Test
            m_run->stopKeepAlive();
        Chiudi();
    });
}
