/*
 * Shows the window's texts anew, first the form's own captions and then those of each panel
 * already made; panels not made yet are skipped.
 */
#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "screen/AccessScreen.h"
#include "screen/Captions.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/InformationPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/ResultPanel.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "screen/WelcomeScreen.h"
#include "shell/ClientState.h"
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/Texts.h"

void TFormDom::MostraTestiControlli()
{
    ShowCaptions(this);
    m_access->retranslate();
    if (m_welcome) // made with the first connection
        m_welcome->retranslate();
    if (m_testScreen) // made by the first run
        m_testScreen->retranslate();
    // One check stands for six panels: they must be made together, as a set m_info with another
    // still null would crash here.
    if (m_info) {
        m_info->retranslate();
        m_qrPanel->retranslate();
        m_result->retranslate();
        m_sending->retranslate();
        m_confirm->retranslate();
        m_warning->retranslate();
    }
}
