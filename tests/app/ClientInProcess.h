// The client as its executable starts it, in a helper process that a test starts and kills: the
// workstation prepared in the data folder of XDG_DATA_HOME, the window with scripted dialogs joined to
// a server link of its own, shown.
#pragma once

#include "app/LinkWiring.h"
#include "app/StartUp.h"
#include "link/ServerLink.h"
#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ScriptedDialogs.h"

#include <QApplication>

struct ClientInProcess {
    ClientInProcess()
    {
        WireServerLink(window, link);
        window.show();
    }

    static bool prepare()
    {
        initScreenResources();
        qApp->setStyleSheet(screenStyleSheet());
        PrepareWorkstation(QApplication::applicationFilePath());
        return true;
    }

    bool prepared = prepare(); // before the window is made
    ScriptedDialogs dialogs;
    ServerLink link;
    TFormDom window{dialogs};
};
