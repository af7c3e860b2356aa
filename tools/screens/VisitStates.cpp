#include "RenderWidget.h"
#include "ScreenStates.h"
#include "app/ClientWindow.h"
#include "screen/ScreenLooks.h"
#include "screen/TFormDom.h"
#include "shell/ClientState.h"
#include "shell/LookSettings.h"
#include "shell/ScriptedDialogs.h"
#include "shell/Texts.h"

#include <QApplication>

void VisitScreenStates(const std::vector<ScreenState> &states,
                       const std::function<void(const ScreenState &, TFormDom &)> &visit)
{
    for (const ScreenState &state : states) {
        Client().Language = state.Language;
        SetLanguageTexts(state.Language);
        qApp->setStyleSheet(ScreenStyleSheet(state.Looks));
        // Kept as the client keeps it: the tools menu shows the look in use.
        WriteLookSettings(Client().LookFilePath, state.Looks);
        ScriptedDialogs dialogs;
        const std::unique_ptr<TFormDom> window = MakeClientWindow(dialogs);
        if (state.WindowSize.isValid()) { // as the window takes the whole of a smaller screen
            window->setMinimumSize(state.WindowSize);
            window->resize(state.WindowSize);
        }
        window->show();
        // One workstation code for every rendering, so two renderings can be compared.
        Client().ClientId = QStringLiteral("DDHZT4TN");
        state.Arrange(*window, dialogs);
        settleLooks();
        visit(state, *window);
    }
}
