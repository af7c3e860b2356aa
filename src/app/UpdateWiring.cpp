/*
 * Connects the window's update action to the network module and to the opener of downloaded
 * packages.
 */
#include "app/UpdateWiring.h"

#include "app/NetworkModule.h"
#include "screen/TFormDom.h"
#include "screen/UpdateAction.h"
#include "shell/ClientState.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenPackageWithSystem(const QString &path)
{
    // fromLocalFile keeps characters such as '#' or '%' in the path from being read as URL syntax.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void WireUpdateCheck(TFormDom &window, const UpdateParts &parts)
{
    UpdateAction *action = &window.updateAction();
    action->setPackageOpener(parts.OpenPackage ? parts.OpenPackage : OpenPackageWithSystem);
    // Copied because parts may be a temporary, gone long before a check is requested.
    const UpdateSettings settings = parts.Settings;
    QObject::connect(action, &UpdateAction::checkRequested, action, [action, settings] {
        // The check runs in the network module: without it, the check fails naming the module.
        const NetworkModuleLoad load = LoadNetworkModule(Client().NetworkModulePath);
        if (!load.module) {
            UpdateResult failed;
            failed.UpdateError = load.error;
            return action->ShowUpdateResult(failed);
        }
        // The action owns the check, so the callback cannot run after the action it points to is
        // gone.
        load.module->checkForUpdate(
            UpdateRequestOf(Client()), settings,
            [action](const UpdateResult &result) { action->ShowUpdateResult(result); }, action);
    });
}
