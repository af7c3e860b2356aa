#include "RemoteAccess.h"

#include "ClientState.h"
#include "RemoteLookup.h"
#include "TFormDom.h"

void ConnectRemoteLookup(TFormDom &window, RemoteLookup &lookup)
{
    QObject::connect(&window, &TFormDom::remoteLookupRequested, &lookup,
                     [&lookup](const QString &code) { lookup.start(code, Client().Language); });
    QObject::connect(&lookup, &RemoteLookup::finished, &window, &TFormDom::ShowLookupResult);
}
