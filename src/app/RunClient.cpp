#include "RunClient.h"

#include "ClientState.h"
#include "InstanceGuard.h"
#include "LinkWiring.h"
#include "Placeholders.h"
#include "RemoteAccess.h"
#include "RemoteLookup.h"
#include "ScreenLooks.h"
#include "ServerLink.h"
#include "StartUp.h"
#include "SvgIcon.h"
#include "TFormDom.h"
#include "Texts.h"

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
