// The network module's entry: what NetworkModule offers, served by the socket channel, the remote
// lookup and the update check linked into it.
#include "app/NetworkModule.h"
#include "link/ServerLink.h"
#include "remote/RemoteLookup.h"

#include <QObject>

namespace {

// Owns one RemoteLookup and passes its finished signal on to the callback given at construction.
class ServiceLookup : public NetworkLookup
{
public:
    ServiceLookup(const QUrl &service, std::function<void(const LookupResult &)> done) : m_lookup(service)
    {
        // With m_lookup as both sender and context, the connection ends with it, so done is not
        // called once this object is destroyed.
        QObject::connect(&m_lookup, &RemoteLookup::finished, &m_lookup, std::move(done));
    }
    void start(const QString &teacherCode, quint8 language) override
    {
        m_lookup.start(teacherCode, language);
    }

private:
    RemoteLookup m_lookup;
};

} // namespace

class NetworkPlugin : public QObject, public NetworkModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VQ_NETWORK_MODULE_IID)
    Q_INTERFACES(NetworkModule)

public:
    std::unique_ptr<Channel> makeSocketChannel(const std::atomic_bool &stop) const override
    {
        // TcpChannels gives a channel maker, which is called at once with the link's stop flag.
        return TcpChannels()(stop);
    }

    std::unique_ptr<NetworkLookup> makeLookup(const QUrl &service,
                                              std::function<void(const LookupResult &)> done) const override
    {
        return std::make_unique<ServiceLookup>(service, std::move(done));
    }

    void checkForUpdate(const UpdateRequest &request, const UpdateSettings &settings,
                        std::function<void(const UpdateResult &)> done, QObject *owner) const override
    {
        // As a child of owner, a check still running is deleted with it, and done then never runs.
        auto *check = new UpdateCheck(request, settings, owner);
        QObject::connect(check, &UpdateCheck::finished, owner,
                         [check, done = std::move(done)](const UpdateResult &result) {
                             // Deletion is deferred because the check is still emitting finished
                             // here, and this lambda, which holds done, belongs to its connection.
                             check->deleteLater();
                             done(result);
                         });
        // Started only after connecting, so even a result reported during start reaches done.
        check->start();
    }
};

#include "NetworkPlugin.moc"
