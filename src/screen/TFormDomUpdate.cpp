// The update action: the check runs on the network's own asynchrony while the window stays usable;
// its result comes back here, is stored in the client state and shown.
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

namespace {

// The installation is the system's business: the package goes to the default handler of its type,
// with no shell in between.
bool OpenPackage(const QString &path)
{
    // True says only that the system accepted the request to open the package, not that anything
    // was installed.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

void TFormDom::setUpUpdateAction()
{
    // handOverPackage calls the opener through this member, so another function can take its
    // place.
    m_openPackage = OpenPackage;
    ActionAggiorna = new QAction(QStringLiteral("Aggiorna"), this);
    ActionAggiorna->setObjectName(QStringLiteral("ActionAggiorna"));
    ActionAggiorna->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_8));
    // The shortcut works only once a widget holds the action, so it is added to the window itself.
    addAction(ActionAggiorna);
    connect(ActionAggiorna, &QAction::triggered, this, &TFormDom::AggiornaExecute);
}

void TFormDom::AggiornaExecute()
{
    // The action's enabled state doubles as the busy mark. It is tested first, so a second request
    // during a check ends silently, without the connection warning.
    if (!ActionAggiorna->isEnabled() || refuseUpdateWhileConnected())
        return; // a check runs already, or waits for its confirmation
    // Each way out from here has to enable the action again: a cancel, a refusal, a closed result
    // notice or a package that did not open. The one exception is a package handed over, after
    // which the window closes.
    ActionAggiorna->setEnabled(false);
    m_dialogs.message(Dialogs::Kind::Information, TxtUpdateIntro, Dialogs::Ok | Dialogs::Cancel,
                      Dialogs::Cancel, [this](Dialogs::Button pressed) {
                          // The answer may come late: the workstation may have connected meanwhile.
                          if (pressed != Dialogs::Ok || refuseUpdateWhileConnected())
                              ActionAggiorna->setEnabled(true);
                          else
                              startUpdateCheck();
                      });
}

// Shows the warning itself, so callers only have to stop when it returns true.
bool TFormDom::refuseUpdateWhileConnected()
{
    if (!Client().LinkConnected)
        return false;
    m_dialogs.show(Dialogs::Kind::Warning, TxtUpdateNotWhileConnected);
    return true;
}

void TFormDom::startUpdateCheck()
{
    ui->AniIndicatorWaitUpd->setEnabled(true);
    ui->AniIndicatorWaitUpd->show();
    auto *check = new UpdateCheck(UpdateRequestOf(Client()), m_updateSettings, this);
    // Connected before start(), so that even an immediate result is received. The check is still
    // emitting its signal when the handler runs, hence deleteLater() and not a direct delete; as a
    // child of the window it also goes if the window is destroyed first.
    connect(check, &UpdateCheck::finished, this, [this, check](const UpdateResult &result) {
        check->deleteLater();
        ShowUpdateResult(result);
    });
    check->start();
}

void TFormDom::ShowUpdateResult(const UpdateResult &result)
{
    ui->AniIndicatorWaitUpd->setEnabled(false);
    ui->AniIndicatorWaitUpd->hide();
    ClientState &c = Client();
    c.UpdateOutcome = result.UpdateOutcome;
    c.UpdateError = result.UpdateError;
    c.RemoteVersionText = result.RemoteVersionText;
    c.RemoteVersionNumber = result.RemoteVersionNumber;
    // Passed to the notices below, so a new check becomes possible only after the student has
    // closed the message.
    const auto enableAgain = [this] { ActionAggiorna->setEnabled(true); };
    switch (c.UpdateOutcome) {
    // The package is already here and only its opening is asked about. OK keeps the action
    // disabled while handOverPackage works; any other button enables it again.
    case UpdateDownloaded:
        m_dialogs.message(Dialogs::Kind::Warning,
                          FillPlaceholders(TxtUpdateAvailable, {c.AppVersion, c.RemoteVersionText}),
                          Dialogs::Ok | Dialogs::Cancel, Dialogs::Cancel, [this](Dialogs::Button pressed) {
                              if (pressed == Dialogs::Ok)
                                  handOverPackage();
                              else
                                  ActionAggiorna->setEnabled(true);
                          });
        return;
    case VersionFileFailed:
        return m_dialogs.show(Dialogs::Kind::Warning, FillPlaceholders(TxtUpdateError, {c.UpdateError}),
                              enableAgain);
    case VersionNotReadable:
        return m_dialogs.show(Dialogs::Kind::Error, TxtUpdateInfoUnreadable, enableAgain);
    case AlreadyNewest:
        return m_dialogs.show(Dialogs::Kind::Information, FillPlaceholders(TxtUpdateNone, {c.AppVersion}),
                              enableAgain);
    // An outcome without a case of its own is shown as an error with the text in UpdateError, so
    // none passes without a message or leaves the action disabled.
    default:
        return m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtUpdateError, {c.UpdateError}),
                              enableAgain);
    }
}

void TFormDom::handOverPackage()
{
    // The window closes only if the package was accepted. Otherwise it stays open, the error
    // carries a fixed marker instead of UpdateError, and closing the message enables the action
    // again.
    if (m_openPackage(Client().PackageLocal)) {
        Chiudi();
        return;
    }
    m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtUpdateError, {MarkerPackageNotOpened}),
                   [this] { ActionAggiorna->setEnabled(true); });
}
