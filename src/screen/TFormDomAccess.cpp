// Around the access and welcome screens: the panels laid over them, the camera going off with the
// window, and the student's name asked before a Test.
#include "screen/TFormDom.h"

#include "screen/InformationPanel.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/Texts.h"

#include <QLocale>

void TFormDom::showInformationPanel()
{
    ensureNoticePanels();
    m_info->ButtonInfoWelClick();
}

void TFormDom::scanServerAddress()
{
    ensureNoticePanels();
    m_qrPanel->ButtonQRScanClick();
}

void TFormDom::switchCameraOff()
{
    if (m_qrPanel) // made with the first notice
        m_qrPanel->switchCameraOff();
}

void TFormDom::hideWelcomePanel()
{
    if (m_welcome) // not made before a connection was started
        m_welcome->hide();
}

void TFormDom::AskStudentName(std::function<void()> then)
{
    m_dialogs.input(TxtNamePromptTitle, TxtNamePromptLabel, QString(),
                    [then](bool accepted, const QString &text) {
                        if (!accepted || text.trimmed().isEmpty())
                            return;
                        Client().StudentName = QLocale().toUpper(text);
                        then();
                    });
}
