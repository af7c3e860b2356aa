// What the server link reports, carried out on the window: the workstation's connection status, the
// sending attempts, the notices that end a Test request, and the end of every operation
// (DoDialogAction). The link hands over values; only here are they written into the client state.
#include "TFormDom.h"

#include "TFormDomControls.h"

#include "ClientState.h"
#include "Placeholders.h"
#include "ScreenLooks.h"
#include "SvgIcon.h"
#include "TestSession.h"
#include "Texts.h"
#include "Transport.h"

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
    c.LinkConnected = connected ? 1 : 0;
    if (connected)
        ui->LabelFixWaitConn->setText(
            FillPlaceholders(TxtConnectedTo, {c.ClientId, c.ServerIP + QLatin1Char(':') + c.ServerPort}));
    ui->LabelFixInfo->setText(ConnectionText(connected));
    ui->ButtonRichiedi->setEnabled(ready);
    for (QWidget *w : {static_cast<QWidget *>(ui->ButtonChangeLocalIP),
                       static_cast<QWidget *>(ui->ButtonQRScan), static_cast<QWidget *>(ui->ButtonProva)})
        w->setEnabled(!connected);
    ui->ButtonClearFiles->setEnabled(connected);
    ui->ButtonRiinvia->setEnabled(connected);
    paintQRScanLabel();
    SetPictureWhenShown(ui->TMSFMXImageConnect, PictureFile(connectionPicture(connected, c.RemoteMode)));
    if (ui->ImageConn)
        SetPictureWhenShown(ui->ImageConn,
                            PictureFile(connected ? QStringLiteral("CONN") : QStringLiteral("DISCONN")));
}

void TFormDom::ShowConnectionResult(const LinkResult &result)
{
    Client().NoServerSession = 0;
    AggiornaLabel(result.Connected, result.TestReady);
}

void TFormDom::ShowConnectAttempt(int attempt)
{
    ensureNoticePanels();
    ui->ProgressBarRiinvio->setValue(attempt);
}

void TFormDom::ShowTestNotice(const LinkResult &result)
{
    keepTestFiles(Client(), result);
    ensureWelcomePanel();
    stopWaitIndicator();
    switch (result.Notice) {
    case TestNotice::WrongFormat:
        m_dialogs.show(Dialogs::Kind::Error, TxtTestFormatWrong);
        ui->ButtonRichiedi->setEnabled(true);
        break;
    case TestNotice::ReceiveError:
        m_dialogs.show(Dialogs::Kind::Error, TxtTestReceiveError);
        ui->ButtonRichiedi->setEnabled(true);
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

void TFormDom::DoDialogAction(const LinkResult &result)
{
    stopWaitIndicator();
    ClientState &c = Client();
    switch (result.Operation) {
    case opConnect:
        ShowConnectionResult(result);
        break;
    case opRequestTest:
        keepTestFiles(c, result);
        c.ProgressPercent = result.ProgressPercent;
        if (result.Test) {
            TestSession &s = Session();
            s.Model = result.Test->Model;
            s.Answers = result.Test->Answers;
            s.States = result.Test->States;
            StartRun(1, true);
        }
        break;
    case opSendAnswers:
        ShowDeliveryOutcome(result.Sent);
        break;
    case opClearFiles:
        if (result.ClearGranted)
            ClearServiceFiles();
        else
            m_dialogs.show(Dialogs::Kind::Warning, TxtClearNotEnabled);
        break;
    case opRestartTest:
        RestartAccepted();
        break;
    case opStop:
        endStop(result);
        break;
    case opProgress:
    case opKeepAlive:
        break;
    }
}

// Leave to close: the window closes, after a word when the server could not be told. A refusal, or a
// reply that could not be read, leaves it open with the reason.
void TFormDom::endStop(const LinkResult &result)
{
    Client().StopAccepted = result.StopGranted ? 1 : 0;
    if (!result.StopGranted) {
        m_dialogs.show(Dialogs::Kind::Warning, TxtCloseNotAllowed);
        return;
    }
    if (result.ConnResult != ResultAlreadyDisconnected) {
        Chiudi();
        return;
    }
    m_dialogs.show(Dialogs::Kind::Warning, TxtDisconnectError, [this] {
        TimerAlive.stop();
        Chiudi();
    });
}
