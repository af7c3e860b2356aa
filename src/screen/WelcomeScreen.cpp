/*
 * Shows how the connection to the server stands and passes most button presses on as signals,
 * while the tools menu, the stored server address and the deletion of files are handled here. The
 * window pushes state in through AggiornaLabel and showButtons; the last status is kept, so that a
 * new language or the end of the waiting time can rebuild the texts from it. A single-shot timer
 * measures how long the connection has been missing. Client().MenuExpanded decides the width, both
 * when the menu is switched and when the font changes.
 */
#include "screen/WelcomeScreen.h"

#include "ui_WelcomeScreen.h"

#include "codec/Fields.h"
#include "screen/Captions.h"
#include "screen/ScreenLooks.h"
#include "screen/TextGrowth.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"
#include "shell/Placeholders.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"
#include "widgets/Announcer.h"
#include "widgets/ClickActions.h"
#include "widgets/ProgramFocus.h"
#include "widgets/SvgIcon.h"

namespace {
// The connection pictures: not connected, then local and remote access once connected.
QString connectionPicture(bool connected, bool remote)
{
    // Remote access counts only once connected: with connected false and remote true the picture
    // is still DISCONN.
    if (!connected)
        return QStringLiteral("DISCONN");
    return remote ? QStringLiteral("REMOTE") : QStringLiteral("LOCAL");
}
} // namespace

WelcomeScreen::WelcomeScreen(Dialogs &dialogs, QWidget *window)
    : QFrame(window), ui(std::make_unique<Ui::WelcomeScreen>()), m_dialogs(dialogs),
      m_announcer(new Announcer(this)), m_focus(new ProgramFocus(this))
{
    ui->setupUi(this);
    m_announcer->setObjectName(QStringLiteral("StatusAnnouncer"));
    m_reachability.setSingleShot(true);
    m_reachability.setTimerType(Qt::PreciseTimer); // a coarse timer may end 5 % early
    m_reachability.setInterval(UnreachableAfterMs);
    connect(&m_reachability, &QTimer::timeout, this, &WelcomeScreen::showUnreachable);
    SetSvgIcons(this);
    // m_picture is left empty here, so the first AggiornaLabel sets a picture whatever the status.
    SetPictureWhenShown(ui->TMSFMXImageConnect, PictureFile(QStringLiteral("DISCONN")));
    showButtons({.LocalTools = true}); // the rest waits for the server's leave
    showToolsMenu();
    connect(ui->ButtonRichiedi, &QAbstractButton::clicked, this, &WelcomeScreen::testRequestPressed);
    connect(ui->ButtonExpand, &QAbstractButton::clicked, this, &WelcomeScreen::ButtonExpandClick);
    connect(ui->ButtonInfoWel, &QAbstractButton::clicked, this, &WelcomeScreen::informationRequested);
    connect(ui->ButtonRiinvia, &QAbstractButton::clicked, this, &WelcomeScreen::recoveryRequested);
    connect(ui->ButtonChangeLocalIP, &QAbstractButton::clicked, this,
            &WelcomeScreen::ButtonChangeLocalIPClick);
    connect(ui->ButtonQRScan, &QAbstractButton::clicked, this, &WelcomeScreen::qrScanRequested);
    connect(ui->ButtonClearFiles, &QAbstractButton::clicked, this, &WelcomeScreen::clearFilesPressed);
    // The look in use is the one kept in the settings: the menu shows it before the student changes it.
    ui->CheckBoxHighContrast->setChecked(ReadLookSettings(Client().LookFilePath).HighContrast);
    // Connected only after setChecked above, so that restoring the stored look is not reported as
    // a choice of the student.
    connect(ui->CheckBoxHighContrast, &QAbstractButton::toggled, this, &WelcomeScreen::highContrastChosen);
    const std::pair<QWidget *, QAbstractButton *> labelled[] = {{ui->LabelInfo, ui->ButtonInfoWel},
                                                                {ui->LabelRiinvia, ui->ButtonRiinvia},
                                                                {ui->LabelChangeIP, ui->ButtonChangeLocalIP},
                                                                {ui->LabelQRScan, ui->ButtonQRScan},
                                                                {ui->LabelClearFiles, ui->ButtonClearFiles}};
    auto *clicks = new ClickActions(this); // a label acts as the button beside it
    for (const auto &[label, button] : labelled)
        clicks->addLabelOf(label, button);
    // Must follow setupUi, as the boxes are recorded now. The size is asked for again at each font
    // change, so an open menu keeps its wider screen.
    GrowWithTexts(this, [this] { return designedSize(); });
    retranslate();
}

// Defined here, where Ui::WelcomeScreen is a complete type: the unique_ptr in the header cannot
// delete it otherwise.
WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::retranslate()
{
    // The status texts are filled in from m_status at run time, so they are built again after the
    // captions.
    ShowCaptions(this);
    showStatusTexts();
}

void WelcomeScreen::showButtons(const WelcomeButtons &enabled)
{
    // Read before setEnabled below, which would hide the change. Only the step from disabled to
    // enabled moves the focus; a repeated call with Request true leaves the keyboard where the
    // student has it.
    const bool requestNew = enabled.Request && !ui->ButtonRichiedi->isEnabled();
    ui->ButtonRichiedi->setEnabled(enabled.Request);
    // The Test may be asked for now: the keyboard is taken there, past a key meant for before.
    if (requestNew && isVisible())
        m_focus->moveTo(ui->ButtonRichiedi);
    ui->ButtonChangeLocalIP->setEnabled(enabled.LocalTools);
    ui->ButtonQRScan->setEnabled(enabled.LocalTools);
    ui->ButtonClearFiles->setEnabled(enabled.Tools);
    ui->ButtonRiinvia->setEnabled(enabled.Tools);
    paintQRScanLabel();
}

void WelcomeScreen::AggiornaLabel(const ConnectionStatus &status)
{
    // The status is stored first because both calls below read it, and the reachability is settled
    // before the texts, so that a new connection clears m_unreachable before the status line is
    // chosen.
    m_status = status;
    m_statusShown = true;
    watchReachability();
    showStatusTexts();
    for (QWidget *label : {ui->LabelChangeIP, ui->LabelQRScan})
        SetStyleName(label, status.Remote ? QStringLiteral("labeldisabstyle") : QStringLiteral("labelstyle"));
    const QString picture = connectionPicture(status.Connected, status.Remote);
    // The exchange stores the new name and returns the old one, so the picture file is loaded only
    // when the name differs.
    if (picture != std::exchange(m_picture, picture))
        ui->TMSFMXImageConnect->setPixmap(QPixmap(PictureFile(picture)));
}

// Connecting keeps trying for as long as it takes; past UnreachableAfterMs the student is told that
// the server cannot be reached at that address, and told again after a connection was lost.
void WelcomeScreen::watchReachability()
{
    if (m_status.Connected) {
        m_reachability.stop();
        // Cleared so that a later loss of the connection starts a fresh wait and can be announced
        // again.
        m_unreachable = false;
    } else if (!m_reachability.isActive() && !m_unreachable) {
        m_reachability.start();
    }
}

void WelcomeScreen::showUnreachable()
{
    // The flag is set before the texts are rebuilt, and the announcement comes last because it
    // reads the label just written.
    m_unreachable = true;
    showStatusTexts();
    m_announcer->announce(ui->LabelFixWaitConn->text());
}

// The heading tells to wait while the connection is still awaited; the status line names the
// workstation and the server.
void WelcomeScreen::showStatusTexts()
{
    ui->LabelFixInfo->setText(ConnectionText(m_status.Connected));
    if (!m_statusShown)
        return;
    // Tested first, as it replaces the connecting text; it cannot hide a connected status, because
    // watchReachability clears the flag on connection.
    if (m_unreachable)
        ui->LabelFixWaitConn->setText(FillPlaceholders(TxtServerUnreachable, {m_status.Server}));
    else
        ui->LabelFixWaitConn->setText(FillPlaceholders(m_status.Connected ? TxtConnectedTo : TxtConnectingTo,
                                                       {m_status.ClientId, m_status.Server}));
}

// The QR label reads as usable exactly when its button is.
void WelcomeScreen::paintQRScanLabel()
{
    ui->LabelQRScan->setStyleSheet(ui->ButtonQRScan->isEnabled()
                                       ? QStringLiteral("color: white;")
                                       : QStringLiteral("color: rgb(128, 128, 128);"));
}

void WelcomeScreen::ButtonExpandClick()
{
    ClientState &c = Client();
    // Kept in the client state, where designedSize reads it too; it must change before
    // showToolsMenu, which derives visibility, icon and size from it.
    c.MenuExpanded = c.MenuExpanded ? 0 : 1;
    showToolsMenu();
}

// The screen widens to show its tools menu, or narrows without it.
void WelcomeScreen::showToolsMenu()
{
    const bool expanded = Client().MenuExpanded;
    ui->PanelMenu->setVisible(expanded);
    ui->ButtonExpand->setIcon(
        SvgIcon(PictureFile(expanded ? QStringLiteral("Hide") : QStringLiteral("Tools"))));
    // The designed size is grown by the text ratio: at 1.25 the closed screen of 278 by 295
    // becomes 348 by 369, and the open one is 525 wide.
    setFixedSize(GrownSize(this, designedSize()));
}

QSize WelcomeScreen::designedSize() const
{
    // Only the width depends on the menu, which takes 142 of the 420.
    return {Client().MenuExpanded ? 420 : 278, 295};
}

void WelcomeScreen::ButtonChangeLocalIPClick()
{
    ChangeServerLocalIP();
}

void WelcomeScreen::ChangeServerLocalIP()
{
    const QString path = Client().NetLocalFilePath;
    const QString stored = ReadFirstLine(path);
    // With nothing stored the prompt starts from NoServerAddress, which also becomes the value the
    // answer is compared with.
    const QString current = stored.isEmpty() ? NoServerAddress : stored;
    m_dialogs.input(TxtIPPromptTitle, TxtIPPromptLabel, current,
                    [this, path, current](bool accepted, const QString &value) {
                        if (!accepted)
                            return; // Cancel changes nothing
                        if (value.isEmpty() || !IsValidIPAddress(value)) {
                            m_dialogs.show(Dialogs::Kind::Error, TxtIPInvalidOrUnchanged);
                        } else if (value == current) {
                            // An unchanged address is neither written nor followed by a restart.
                            m_dialogs.show(Dialogs::Kind::Information, TxtIPNotChanged);
                        } else if (!WriteLines(path, {value})) {
                            m_dialogs.show(Dialogs::Kind::Error, TxtSettingsNotSaved);
                        } else {
                            // Closing is requested from this message's own callback, and only
                            // after the address was stored; the other outcomes leave the client
                            // running.
                            m_dialogs.show(Dialogs::Kind::Information, TxtIPChangedRestart,
                                           [this] { Q_EMIT closeRequested(); });
                        }
                    });
}

void WelcomeScreen::ClearServiceFiles()
{
    m_dialogs.message(Dialogs::Kind::Warning, TxtFilesDeleteConfirm, Dialogs::Ok | Dialogs::Cancel,
                      Dialogs::Cancel, [this](Dialogs::Button pressed) {
                          // Nothing is deleted unless the answer is Ok, whatever other button
                          // value comes back.
                          if (pressed != Dialogs::Ok)
                              return;
                          // The folder is read from the client state when the student answers, not
                          // when the question is asked.
                          if (DeleteFolderFiles(Client().WorkFolder))
                              m_dialogs.show(Dialogs::Kind::Information, TxtFilesDeleted);
                          else
                              m_dialogs.show(Dialogs::Kind::Error, TxtClearNotEnabled);
                      });
}
