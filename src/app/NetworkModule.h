// The network module: Qt Network and what the client does over it (the server link's socket, the
// remote lookup, the update check) in a library of its own, loaded at the first connection, lookup or
// update check, so that the start loads neither Qt Network nor the libraries it pulls in. Results
// come back through the callbacks given, on the thread that asked.
#pragma once

#include "link/Channel.h"
#include "remote/LookupReply.h"
#include "shell/ModuleLoad.h"
#include "update/UpdateCheck.h"

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <atomic>
#include <functional>
#include <memory>

class QObject;

// Lookups of one service, one at a time: a lookup started while another runs drops that one without
// a result.
class NetworkLookup
{
public:
    virtual ~NetworkLookup() = default;
    virtual void start(const QString &teacherCode, quint8 language) = 0;
};

class NetworkModule
{
public:
    virtual ~NetworkModule() = default;

    // A TCP channel for the server link, made on the link's thread.
    virtual std::unique_ptr<Channel> makeSocketChannel(const std::atomic_bool &stop) const = 0;
    virtual std::unique_ptr<NetworkLookup>
    makeLookup(const QUrl &service, std::function<void(const LookupResult &)> done) const = 0;
    // Starts an update check that lives as a child of owner until done has run once.
    virtual void checkForUpdate(const UpdateRequest &request, const UpdateSettings &settings,
                                std::function<void(const UpdateResult &)> done, QObject *owner) const = 0;
};

#define VQ_NETWORK_MODULE_IID "veltclient.NetworkModule/1"
Q_DECLARE_INTERFACE(NetworkModule, VQ_NETWORK_MODULE_IID)

using NetworkModuleLoad = ModuleLoad<NetworkModule>;

// Loads the module from its file (ClientState::NetworkModulePath), or finds it already loaded.
NetworkModuleLoad LoadNetworkModule(const QString &path);
