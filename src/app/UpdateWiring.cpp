/*
 * Sets the update action's package opener and starts a new check for each request, whose result
 * returns to the action.
 */
#include "app/UpdateWiring.h"

#include "screen/TFormDom.h"
#include "screen/UpdateAction.h"
#include "shell/ClientState.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenPackageWithSystem(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void WireUpdateCheck(TFormDom &window, const UpdateParts &parts)
{
    UpdateAction *action = &window.updateAction();
    action->setPackageOpener(parts.OpenPackage ? parts.OpenPackage : OpenPackageWithSystem);
    // Copied, since parts may be gone when a request comes.
    const UpdateSettings settings = parts.Settings;
    QObject::connect(action, &UpdateAction::checkRequested, action, [action, settings] {
        auto *check = new UpdateCheck(UpdateRequestOf(Client()), settings, action);
        QObject::connect(check, &UpdateCheck::finished, action, [action, check](const UpdateResult &result) {
            // Deferred because the check is still emitting its signal here; if the action goes
            // first, it deletes the check as its child.
            check->deleteLater();
            action->ShowUpdateResult(result);
        });
        check->start();
    });
}
