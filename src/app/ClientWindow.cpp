#include "app/ClientWindow.h"

#include "app/LookWiring.h"
#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"

#include <QApplication>

StartUpReport PrepareClient()
{
    const StartUpReport report = PrepareWorkstation(QApplication::applicationFilePath());
    InitScreenResources();
    // The controls made at start match only the start's rules: fewer rules to read and match.
    ApplyLooks(ReadLookSettings(Client().LookFilePath), SheetRules::Start);
    return report;
}

std::unique_ptr<TFormDom> MakeClientWindow(Dialogs &dialogs, const WindowParts &parts)
{
    auto window = std::make_unique<TFormDom>(dialogs);
    WireUpdateCheck(*window, parts.Update);
    WireQrScanner(*window, parts.MakeFrames);
    WireLooks(*window);
    return window;
}
