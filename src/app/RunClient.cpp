/*
 * Runs the client from prepared workstation to exit status. The client state is filled first,
 * because the title, the instance guard's folder and the wiring all read it. A second copy stops
 * with status 1 before any link or window is made.
 */
#include "app/RunClient.h"

#include "app/ClientWindow.h"
#include "app/LinkWiring.h"
#include "app/NetworkWiring.h"
#include "link/ServerLink.h"
#include "remote/RemoteLookup.h"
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
    const StartUpReport report = PrepareClient();
    const ClientState &c = Client();
    QApplication::setApplicationDisplayName(c.AppTitle);

    // A local of this function, so it is held until the event loop has ended.
    InstanceGuard guard(c.DataFolder);
    if (guard.acquire() == InstanceGuard::Outcome::HeldByAnother) {
        dialogs.show(Dialogs::Kind::Error, TxtAlreadyRunning);
        return 1;
    }

    QApplication::setWindowIcon(SvgIcon(PictureFile(QStringLiteral("AppIcon"))));
    ServerLink link(ModuleChannelMaker()); // outlives the window, whose signals it serves
    const std::unique_ptr<TFormDom> window = MakeClientWindow(dialogs);
    LoadNetworkForConnections(*window, dialogs); // before the link is asked
    WireServerLink(*window, link);
    WireModuleLookup(*window, dialogs, BuiltLookupService());
    window->show();
    // The message waits for the event loop, so windowShown below has already run when it appears.
    // Capturing report by reference works because it lives until exec returns.
    if (!report.UnwritableFolders.isEmpty())
        QTimer::singleShot(0, window.get(), [&dialogs, &report] {
            dialogs.show(Dialogs::Kind::Error,
                         FillPlaceholders(TxtDataFolderNotWritable,
                                          {report.UnwritableFolders.join(QLatin1Char('\n'))}));
        });
    windowShown(*window);
    return app.exec();
}
