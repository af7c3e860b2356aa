// The client as its executable starts it, in a helper process that a test starts and kills: the
// workstation prepared in the data folder of XDG_DATA_HOME, the window with scripted dialogs joined to
// a server link of its own, shown.
#pragma once

#include "app/ClientWindow.h"
#include "app/LinkWiring.h"
#include "link/ServerLink.h"
#include "screen/TFormDom.h"
#include "shell/ScriptedDialogs.h"

#include <QApplication>

#include <memory>

struct ClientInProcess {
    ClientInProcess()
    {
        WireServerLink(window, link);
        window.show();
    }

    StartUpReport prepared = PrepareClient(); // before the window is made
    ScriptedDialogs dialogs;
    ServerLink link{TcpChannels()};
    std::unique_ptr<TFormDom> made = MakeClientWindow(dialogs);
    TFormDom &window = *made;
};
