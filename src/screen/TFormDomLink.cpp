// Reaching a teacher's server from the access and welcome screens: the two access buttons, the start
// of the connection and the Test request. The network work itself is the server link's; this window
// asks for it through its signals.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "codec/Fields.h"
#include "screen/ScreenLooks.h"
#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

namespace {
const QString LocalServerPort = QStringLiteral("6573");
}

void TFormDom::ButtonAccessModeClick(int tag)
{
    ClientState &c = Client();
    ui->LabelErrLocal->hide();
    ui->LabelErrRemote->hide();
    c.RemoteMode = tag == 1 ? 1 : 0;
    if (c.RemoteMode) {
        remoteAccess();
        return;
    }
    const QString stored = ReadFirstLine(c.NetLocalFilePath);
    if (!stored.isEmpty())
        c.ServerIP = stored;
    if (IsValidIPAddress(c.ServerIP)) {
        useLocalServer();
        return;
    }
    m_dialogs.input(
        TxtIPPromptTitle, TxtIPPromptLabel, NoServerAddress, [this](bool accepted, const QString &value) {
            if (!accepted)
                return; // Cancel changes nothing: the student presses the access button again
            if (!IsValidIPAddress(value)) { // taken as typed: an address with blanks is not an address
                ui->LabelErrLocal->setText(TxtIPInvalid);
                ui->LabelErrLocal->show();
                return;
            }
            Client().ServerIP = value;
            if (!WriteLines(Client().NetLocalFilePath, {value}))
                m_dialogs.show(Dialogs::Kind::Warning, TxtSettingsNotSaved); // connects all the same
            useLocalServer();
        });
}

// The teacher's code leads to the server through the remote lookup; the code TEST runs the example.
void TFormDom::remoteAccess()
{
    const QString code = GetUtenzaDoc();
    if (code.isEmpty())
        return;
    if (code == QLatin1String("TEST")) {
        ButtonProvaClick();
        return;
    }
    ui->AniIndicatorWaitUpd->setEnabled(true);
    ui->AniIndicatorWaitUpd->show();
    Q_EMIT remoteLookupRequested(code);
}

void TFormDom::useLocalServer()
{
    ui->LabelErrLocal->hide();
    Client().ServerPort = LocalServerPort;
    LaunchConnThread();
}

void TFormDom::LaunchConnThread()
{
    const ClientState &c = Client();
    if (c.ServerIP == NoServerAddress)
        return;
    ensureWelcomePanel();
    const bool local = !c.RemoteMode;
    for (QWidget *label : {ui->LabelChangeIP, ui->LabelQRScan})
        SetStyleName(label, local ? QStringLiteral("labelstyle") : QStringLiteral("labeldisabstyle"));
    m_classroom.connecting();
    showSessionButtons();
    ui->TMSFMXImageConnect->setPixmap(QPixmap(QStringLiteral(":/pictures/DISCONN.svg")));
    ui->PanelWelcome->show();
    ui->PanelAccess->hide();
    ui->LabelFixWaitConn->setText(
        FillPlaceholders(TxtConnectingTo, {c.ClientId, c.ServerIP + QLatin1Char(':') + c.ServerPort}));
    ui->AniIndicatorWaitUpd->setEnabled(true);
    ui->AniIndicatorWaitUpd->show();
    Q_EMIT connectionRequested();
}

// One request at a time: the button is off while one is under way, and a name typed after the link
// went (the dialog answered late) asks for nothing.
void TFormDom::ButtonRichiediClick()
{
    if (!m_classroom.requestAllowed())
        return;
    AskStudentName([this] {
        if (!m_classroom.requestStarted())
            return;
        showSessionButtons();
        Q_EMIT testRequested();
    });
}

void TFormDom::ButtonClearFilesClick()
{
    if (m_classroom.toolsAllowed())
        Q_EMIT clearFilesRequested();
}

// The QR label reads as usable exactly when its button is.
void TFormDom::paintQRScanLabel()
{
    ui->LabelQRScan->setStyleSheet(ui->ButtonQRScan->isEnabled()
                                       ? QStringLiteral("color: white;")
                                       : QStringLiteral("color: rgb(128, 128, 128);"));
}
