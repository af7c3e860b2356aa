#include "screen/TFormDom.h"

#include "screen/TFormDomControls.h"

#include "screen/Captions.h"
#include "screen/ConfirmSkipPanel.h"
#include "screen/InformationPanel.h"
#include "screen/LastMinuteWarning.h"
#include "screen/ResultPanel.h"
#include "screen/SendingPanel.h"
#include "screen/TestScreen.h"
#include "shell/ClientState.h"
#include "shell/ControlTexts.h"
#include "shell/Placeholders.h"
#include "shell/SettingsFiles.h"
#include "shell/Texts.h"

void TFormDom::MostraTestiControlli()
{
    ShowCaptions(this);
    if (m_testScreen) // made by the first run
        m_testScreen->retranslate();
    if (ui->PanelWelcome) // the welcome screen and the notice panels may not be made yet
        showWelcomeTexts();
    if (m_info) {
        m_info->retranslate();
        m_qrPanel->retranslate();
        m_result->retranslate();
        m_sending->retranslate();
        m_confirm->retranslate();
        m_warning->retranslate();
    }
    ui->ComboBoxLang->setAccessibleName(TxtAccessibleLanguage);
    ui->ComboBoxDocProfile->setAccessibleName(TxtTeacherListLabel);
    ui->ComboBoxDocProfile->setPlaceholderText(TxtChooseTeacherItem); // shown while no profile is stored
    ui->EditDocNew->setAccessibleName(TxtNewTeacherCode);
}

// The texts of the welcome screen, in the current language: when it is made, and with the window's.
// Its heading tells to wait while the connection is still awaited.
void TFormDom::showWelcomeTexts()
{
    ShowCaptions(ui->PanelWelcome);
    ui->LabelFixInfo->setText(ConnectionText(!ui->LabelFixWaitConn->isVisibleTo(ui->PanelWelcome)));
}

void TFormDom::ComboBoxLangChange()
{
    ClientState &c = Client();
    const int index = ui->ComboBoxLang->currentIndex();
    if (index < 0 || index >= int(ClientState::LanguageByComboIndex.size()))
        return;
    c.Language = ClientState::LanguageByComboIndex[index];
    SetLanguageTexts(c.Language);
    MostraTestiControlli();
    if (ui->ComboBoxDocProfile->isEnabled() && ui->ComboBoxDocProfile->count() > 0) {
        ui->ComboBoxDocProfile->setItemText(0, TxtChooseTeacherItem);
        ui->ComboBoxDocProfile->setCurrentIndex(0);
    }
    WriteLanguageFile(c.LangFilePath, c.Language);
}
