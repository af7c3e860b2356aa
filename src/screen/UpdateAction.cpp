/*
 * Guides an update from the student's request to the hand-over of the downloaded package, one
 * dialog after another. The enabled state of the action doubles as the busy flag: it is cleared
 * before the first question, and each way out sets it again except a successful hand-over, which
 * asks the window to close. The check itself runs elsewhere, between checkRequested and
 * ShowUpdateResult, and its result is copied into the shared client state, from which the messages
 * are filled.
 */
#include "screen/UpdateAction.h"

#include "shell/ClientState.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

#include <QAction>
#include <QWidget>

UpdateAction::UpdateAction(QWidget &window, Dialogs &dialogs)
    : QObject(&window), m_action(new QAction(QStringLiteral("Aggiorna"), &window)), m_dialogs(dialogs)
{
    m_action->setObjectName(QStringLiteral("ActionAggiorna"));
    m_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_8));
    // The shortcut works only while the action belongs to a widget of the window, so it is added
    // even without a menu entry.
    window.addAction(m_action);
    connect(m_action, &QAction::triggered, this, &UpdateAction::AggiornaExecute);
}

void UpdateAction::AggiornaExecute()
{
    // A disabled action does not trigger, but this method is public and can be called directly.
    // The busy test comes first so that a second call stays silent.
    if (!m_action->isEnabled() || refuseWhileConnected())
        return; // a check runs already, or waits for its confirmation
    m_action->setEnabled(false);
    m_dialogs.message(Dialogs::Kind::Information, TxtUpdateIntro, Dialogs::Ok | Dialogs::Cancel,
                      Dialogs::Cancel, [this](Dialogs::Button pressed) {
                          // The answer may come late: the workstation may have connected meanwhile.
                          if (pressed != Dialogs::Ok || refuseWhileConnected()) {
                              // Cancel is tested before the connection, so a student who gives up
                              // gets no warning about it.
                              enableAgain();
                              return;
                          }
                          Q_EMIT checkRunning(true);
                          Q_EMIT checkRequested();
                      });
}

bool UpdateAction::refuseWhileConnected()
{
    if (!Client().LinkConnected)
        return false;
    m_dialogs.show(Dialogs::Kind::Warning, TxtUpdateNotWhileConnected);
    return true;
}

void UpdateAction::enableAgain()
{
    m_action->setEnabled(true);
}

void UpdateAction::ShowUpdateResult(const UpdateResult &result)
{
    Q_EMIT checkRunning(false);
    ClientState &c = Client();
    c.UpdateOutcome = result.UpdateOutcome;
    c.UpdateError = result.UpdateError;
    c.RemoteVersionText = result.RemoteVersionText;
    c.RemoteVersionNumber = result.RemoteVersionNumber;
    const auto enable = [this] { enableAgain(); };
    // The action stays disabled until the callback of the chosen dialog runs, so no second check
    // can start behind an open message.
    switch (c.UpdateOutcome) {
    case UpdateDownloaded:
        m_dialogs.message(Dialogs::Kind::Warning,
                          FillPlaceholders(TxtUpdateAvailable, {c.AppVersion, c.RemoteVersionText}),
                          Dialogs::Ok | Dialogs::Cancel, Dialogs::Cancel, [this](Dialogs::Button pressed) {
                              if (pressed == Dialogs::Ok)
                                  handOverPackage();
                              else
                                  enableAgain();
                          });
        return;
    case VersionFileFailed:
        return m_dialogs.show(Dialogs::Kind::Warning, FillPlaceholders(TxtUpdateError, {c.UpdateError}),
                              enable);
    case VersionNotReadable:
        return m_dialogs.show(Dialogs::Kind::Error, TxtUpdateInfoUnreadable, enable);
    case AlreadyNewest:
        return m_dialogs.show(Dialogs::Kind::Information, FillPlaceholders(TxtUpdateNone, {c.AppVersion}),
                              enable);
    default:
        return m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtUpdateError, {c.UpdateError}),
                              enable);
    }
}

void UpdateAction::handOverPackage()
{
    // An empty std::function would throw when called, so a missing opener is reported like a
    // refused package.
    if (m_openPackage && m_openPackage(Client().PackageLocal)) {
        Q_EMIT closeRequested();
        return;
    }
    m_dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtUpdateError, {MarkerPackageNotOpened}),
                   [this] { enableAgain(); });
}
