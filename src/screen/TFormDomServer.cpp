// What the server link reports, carried out on the window: the workstation's connection status, the
// sending attempts, the notices that end a Test request, and the end of every operation
// (DoDialogAction). The link hands over values; only here are they written into the client state.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "quiz/TestState.h"
#include "screen/ScreenLooks.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/SvgIcon.h"

#include <utility>

namespace {
// The connection pictures: not connected, then local and remote access once connected.
QString connectionPicture(bool connected, bool remote)
{
    if (!connected)
        return QStringLiteral("DISCONN");
    return remote ? QStringLiteral("REMOTE") : QStringLiteral("LOCAL");
}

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
    ClientState &c = Client();
    m_classroom.connectionShown(connected, ready);
    const QString server = c.ServerIP + QLatin1Char(':') + c.ServerPort;
    ui->LabelFixWaitConn->setText(
        FillPlaceholders(connected ? TxtConnectedTo : TxtConnectingTo, {c.ClientId, server}));
    ui->LabelFixInfo->setText(ConnectionText(connected));
    showSessionButtons();
    SetPictureWhenShown(ui->TMSFMXImageConnect, PictureFile(connectionPicture(connected, c.RemoteMode)));
    if (m_testScreen)
        m_testScreen->showConnected(connected);
}

void TFormDom::showSessionButtons()
{
    Client().LinkConnected = m_classroom.linkUp() ? 1 : 0;
    if (!ui->ButtonRichiedi) // the welcome screen is made with the first connection
        return;
    const bool connected = m_classroom.linkUp();
    ui->ButtonRichiedi->setEnabled(m_classroom.requestAllowed());
    ui->ButtonProva->setEnabled(!connected);
    // The local address's tools serve local access only.
    const bool localTools = !connected && !Client().RemoteMode;
    ui->ButtonChangeLocalIP->setEnabled(localTools);
    ui->ButtonQRScan->setEnabled(localTools);
    ui->ButtonClearFiles->setEnabled(m_classroom.toolsAllowed());
    ui->ButtonRiinvia->setEnabled(m_classroom.toolsAllowed());
    paintQRScanLabel();
}

void TFormDom::ShowConnectionResult(const LinkResult &result)
{
    Client().NoServerSession = 0;
    AggiornaLabel(result.Connected, result.TestReady);
    if (!result.Connected) { // the link opens it again: meanwhile the student sees it is waiting
        ui->AniIndicatorWaitUpd->setEnabled(true);
        ui->AniIndicatorWaitUpd->show();
    }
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
    case TestNotice::AlreadyPerformed:
        m_dialogs.show(Dialogs::Kind::Warning, TxtTestAlreadyDone);
        ui->ButtonRichiedi->setEnabled(false);
        break;
    case TestNotice::None:
        break;
    }
}

void TFormDom::stopWaitIndicator()
{
    ui->AniIndicatorWaitUpd->setEnabled(false);
    ui->AniIndicatorWaitUpd->hide();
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
            ClearServiceFiles();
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
        m_run->stopKeepAlive();
        Chiudi();
    });
}
