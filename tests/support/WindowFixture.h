// A fresh workstation for each window test: its own data folder, prepared as the client's start-up
// prepares it, and the real window over it with scripted dialogs.
#pragma once

#include "app/StartUp.h"
#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "screen/TFormDomControls.h"
#include "shell/ClientState.h"
#include "support/LateDialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

class WindowFixture
{
public:
    WindowFixture()
    {
        initScreenResources();
        qApp->setStyleSheet(screenStyleSheet());
        useDataFolder();
    }

    // Points the user's data location at a new empty folder and prepares the workstation there.
    void useDataFolder()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path()));
        Client() = ClientState{};
        PrepareWorkstation(QApplication::applicationFilePath());
    }

    // Closes the window (if any) and starts the client again over the same data folder.
    TFormDom &start()
    {
        window.reset();
        Client() = ClientState{};
        PrepareWorkstation(QApplication::applicationFilePath());
        window = std::make_unique<TFormDom>(dialogs);
        window->show();
        return *window;
    }

    Ui::TFormDom &ui() { return window->controls(); }
    QString dataFile(const QString &name) const { return Client().DataFolder + name; }

    LateDialogs dialogs;
    std::unique_ptr<TFormDom> window;

private:
    std::unique_ptr<QTemporaryDir> m_home;
};
