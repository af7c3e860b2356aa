// A fresh workstation for each window test: its own data folder, prepared as the client's start-up
// prepares it, and the real window over it with scripted dialogs.
#pragma once

#include "app/ClientWindow.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "support/Control.h"
#include "support/LateDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class WindowFixture
{
public:
    WindowFixture() { useDataFolder(); }

    // Points the user's data location at a new empty folder and prepares the workstation there.
    void useDataFolder()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
        Client() = ClientState{};
        PrepareClient();
    }

    // Closes the window (if any) and starts the client again over the same data folder, its window
    // wired to the parts given.
    TFormDom &start(const WindowParts &parts = {})
    {
        window.reset();
        Client() = ClientState{};
        PrepareClient();
        window = MakeClientWindow(dialogs, parts);
        window->show();
        return *window;
    }

    // A control of the window by its object name.
    template <typename T> T *control(const char *name) const { return Control<T>(*window, name); }
    QString dataFile(const QString &name) const { return Client().DataFolder + name; }

    LateDialogs dialogs;
    std::unique_ptr<TFormDom> window;

private:
    std::unique_ptr<QTemporaryDir> m_home;
};
