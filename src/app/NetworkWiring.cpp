/*
 * Hands the network module's channels and lookups to the server link and the window, loading the
 * module on demand. A connection request loads it on the window's thread, where a failure can be
 * shown; the maker given to the link then asks for it again by path on the link's thread. Lookups
 * load it themselves at the first request. Both paths go on without the module: the link gets a
 * channel that fails, the window a failed lookup result.
 */
#include "app/NetworkWiring.h"

#include "app/NetworkModule.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/Dialogs.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

namespace {

// A connection that cannot be made: every opening fails at once.
class NoNetworkChannel : public Channel
{
public:
    // Settles within the call itself, with isOpen false, so whoever waits for the opening learns
    // of the failure at once.
    void open(const QString &, quint16) override { openSettled(); }
    bool isOpen() const override { return false; }
    bool isOpening() const override { return false; }

protected:
    bool send(const QByteArray &, Sent) override { return false; }
    // Failed rather than TimedOut, so a reader takes the connection as ended and does not go on
    // waiting.
    ReadStatus receive(QByteArray &, int) override { return ReadStatus::Failed; }
    void closeConnection() override {}
};

NetworkModuleLoad loadNetwork()
{
    return LoadNetworkModule(Client().NetworkModulePath);
}

// The module was loaded when the connection was asked for (LoadNetworkForConnections): on the link's
// thread it is only found again.
std::unique_ptr<Channel> channelFrom(const NetworkModuleLoad &load, const std::atomic_bool &stop)
{
    if (!load.module)
        return std::make_unique<NoNetworkChannel>();
    return load.module->makeSocketChannel(stop);
}

void showMissing(Dialogs &dialogs, const QString &error)
{
    dialogs.show(Dialogs::Kind::Error, FillPlaceholders(TxtNetworkModuleMissing, {error}));
}

} // namespace

ServerLink::ChannelMaker ModuleChannelMaker()
{
    // The path is copied now, so the maker does not read the client state from the link's thread.
    const QString path = Client().NetworkModulePath;
    return [path](const std::atomic_bool &stop) { return channelFrom(LoadNetworkModule(path), stop); };
}

void LoadNetworkForConnections(TFormDom &window, Dialogs &dialogs)
{
    QObject::connect(&window, &TFormDom::connectionRequested, &window, [&dialogs] {
        const NetworkModuleLoad load = loadNetwork();
        if (!load.module)
            showMissing(dialogs, load.error);
    });
}

void WireModuleLookup(TFormDom &window, Dialogs &dialogs, const QUrl &service)
{
    // The slot's captures are const, so the lookup sits in a shared holder that the first request
    // can fill. Later requests reuse it, which lets a new lookup drop the one still running.
    auto lookup = std::make_shared<std::unique_ptr<NetworkLookup>>();
    TFormDom *w = &window;
    QObject::connect(w, &TFormDom::remoteLookupRequested, w,
                     [w, &dialogs, lookup, service](const QString &code) {
                         if (!*lookup) {
                             const NetworkModuleLoad load = loadNetwork();
                             // The holder stays empty on failure, so the next request tries to
                             // load again. The window still gets a result carrying the code it
                             // asked for.
                             if (!load.module) {
                                 showMissing(dialogs, load.error);
                                 LookupResult failed;
                                 failed.TeacherCode = code;
                                 w->ShowLookupResult(failed);
                                 return;
                             }
                             *lookup = load.module->makeLookup(
                                 service, [w](const LookupResult &result) { w->ShowLookupResult(result); });
                         }
                         (*lookup)->start(code, Client().Language);
                     });
}
