/*
 * Asks the generic loader for the network module's interface, naming it for errors.
 */
#include "app/NetworkModule.h"

NetworkModuleLoad LoadNetworkModule(const QString &path)
{
    return LoadModule<NetworkModule>(path, QStringLiteral("the network module"));
}
