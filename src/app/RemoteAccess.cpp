/*
 * Passes lookup requests out and results back; the language is read at each request, so a change
 * made in between counts.
 */
#include "app/RemoteAccess.h"

#include "remote/RemoteLookup.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"

void ConnectRemoteLookup(TFormDom &window, RemoteLookup &lookup)
{
    QObject::connect(&window, &TFormDom::remoteLookupRequested, &lookup,
                     [&lookup](const QString &code) { lookup.start(code, Client().Language); });
    QObject::connect(&lookup, &RemoteLookup::finished, &window, &TFormDom::ShowLookupResult);
}
