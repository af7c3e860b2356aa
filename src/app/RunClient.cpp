#include "app/RunClient.h"

#include "app/LinkWiring.h"
#include "app/RemoteAccess.h"
#include "app/StartUp.h"
#include "link/ServerLink.h"
#include "remote/RemoteLookup.h"
#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/InstanceGuard.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"
#include "widgets/SvgIcon.h"

#include <QApplication>
#include <QTimer>

int RunClient(QApplication &app, Dialogs &dialogs, const std::function<void(QWidget &window)> &windowShown)
{
    QApplication::setApplicationName(QStringLiteral("VeltClient"));
    QGuiApplication::setDesktopFileName(QStringLiteral("veltclient")); // matches the installed desktop entry
    const StartUpReport report = PrepareWorkstation(QApplication::applicationFilePath());
    const ClientState &c = Client();
    QApplication::setApplicationDisplayName(c.AppTitle);

    InstanceGuard guard(c.DataFolder);
    if (guard.acquire() == InstanceGuard::Outcome::HeldByAnother) {
        dialogs.show(Dialogs::Kind::Error, TxtAlreadyRunning);
        return 1;
    }

    initScreenResources();
    QApplication::setWindowIcon(SvgIcon(PictureFile(QStringLiteral("AppIcon"))));
    app.setStyleSheet(screenStyleSheet());
    ServerLink link; // outlives the window, whose signals it serves
    TFormDom window(dialogs);
    WireServerLink(window, link);
    RemoteLookup lookup(BuiltLookupService());
    ConnectRemoteLookup(window, lookup);
    window.show();
    if (!report.UnwritableFolders.isEmpty())
        QTimer::singleShot(0, &window, [&dialogs, &report] {
            dialogs.show(Dialogs::Kind::Error,
                         FillPlaceholders(TxtDataFolderNotWritable,
                                          {report.UnwritableFolders.join(QLatin1Char('\n'))}));
        });
    windowShown(window);
    return app.exec();
}
