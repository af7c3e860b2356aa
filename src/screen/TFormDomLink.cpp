// Reaching a teacher's server from the access and welcome screens: the start of the connection, the
// lookup's answer and the Test request. The network work itself is the server link's; this window
// asks for it through its signals.
#include "screen/TFormDom.h"

#include "screen/AccessScreen.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"

void TFormDom::LaunchConnThread()
{
    const ClientState &c = Client();
    if (c.ServerIP == NoServerAddress)
        return;
    ensureWelcomePanel();
    m_classroom.connecting();
    showSessionButtons();
    m_welcome->AggiornaLabel(connectionStatus(false));
    m_welcome->show();
    m_access->hide();
    m_access->showWaiting(true);
    Q_EMIT connectionRequested();
}

void TFormDom::ShowLookupResult(const LookupResult &result)
{
    m_access->ShowLookupResult(result);
}

// One request at a time: the button is off while one is under way, and a name typed after the link
// went (the dialog answered late) asks for nothing.
void TFormDom::ButtonRichiediClick()
{
    if (!m_classroom.requestAllowed())
        return;
    AskStudentName([this] {
        if (!m_classroom.requestStarted())
            return;
        showSessionButtons();
        Q_EMIT testRequested();
    });
}

void TFormDom::ButtonClearFilesClick()
{
    if (m_classroom.toolsAllowed())
        Q_EMIT clearFilesRequested();
}
