// The client's network parts from the network module (see NetworkModule.h), loaded at their first
// use; when the module cannot be loaded, the student is told so in the current language.
#pragma once

#include "link/ServerLink.h"

class Dialogs;
class QUrl;
class TFormDom;

// The server link's channels from the module. Without it, a channel that never opens: the link goes
// on as for a server out of reach.
ServerLink::ChannelMaker ModuleChannelMaker();

// Each connection the window asks for first loads the module on the window's thread (before the link
// thread makes its channel from it) and, when it cannot be loaded, says why.
void LoadNetworkForConnections(TFormDom &window, Dialogs &dialogs);

// The window's lookup requests go to a lookup of service from the module, its results back to the
// window.
void WireModuleLookup(TFormDom &window, Dialogs &dialogs, const QUrl &service);
